#include "platform/image/png.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>

#include "platform/base/byte_reader.h"
#include "platform/runtime/library_guard.h"

namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G'};
// Interrupts are masked while libpng works, so it gets a few rows at a time.
constexpr int kRowsPerSlice = 16;

class PngReader {
 public:
  explicit PngReader(ByteSpan file) : in_{file} {
    const LibraryGuard guard;
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    info_ = png_create_info_struct(png_);
    png_set_read_fn(png_, &in_, OnRead);
  }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() {
    const LibraryGuard guard;
    png_destroy_read_struct(&png_, &info_, nullptr);
  }

  Result<gfx::Bitmap> Decode() {
    if (info_ == nullptr) return EFI_OUT_OF_RESOURCES;
    if (!Try([this] { ReadHeader(); }) || !gfx::Bitmap::IsValidSize(width_, height_)) {
      return EFI_UNSUPPORTED;
    }
    auto bitmap = gfx::Bitmap::Create(width_, height_);
    if (!bitmap) return EFI_OUT_OF_RESOURCES;
    for (int pass = 0; pass < passes_; ++pass) {
      for (int top = 0; top < height_; top += kRowsPerSlice) {
        if (!Try([&] { ReadSlice(*bitmap, top); })) return EFI_UNSUPPORTED;
      }
    }
    return std::move(*bitmap);
  }

  bool HasAlpha() const { return has_alpha_; }

 private:
  [[noreturn]] static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void OnWarning(png_structp, png_const_charp) {}

  static void OnRead(png_structp png, png_bytep buffer, size_t size) {
    auto& in = *static_cast<ByteReader*>(png_get_io_ptr(png));
    CopyBytes({buffer, size}, in.Bytes(size));
    if (!in.Ok()) png_error(png, "truncated");
  }

  // False when libpng gives up. It does so with a long jump, so `step` may own nothing.
  template <typename Step>
  bool Try(Step step) {
    const LibraryGuard guard;
    if (setjmp(png_jmpbuf(png_)) != 0) return false;
    step();
    return true;
  }

  // Also asks for every kind of picture as blue, green, red and alpha bytes.
  void ReadHeader() {
    png_set_user_limits(png_, gfx::Bitmap::kMaxSide, gfx::Bitmap::kMaxSide);
    // Texts and colour profiles are of no use here, and can unpack to any size.
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png_, info_);
    width_ = static_cast<int>(png_get_image_width(png_, info_));
    height_ = static_cast<int>(png_get_image_height(png_, info_));
    has_alpha_ = (png_get_color_type(png_, info_) & PNG_COLOR_MASK_ALPHA) != 0 ||
                 png_get_valid(png_, info_, PNG_INFO_tRNS) != 0;
    png_set_expand(png_);
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_bgr(png_);
    png_set_filler(png_, gfx::kOpaque, PNG_FILLER_AFTER);
    passes_ = png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    if (png_get_rowbytes(png_, info_) != static_cast<size_t>(width_) * sizeof(gfx::Pixel)) {
      png_error(png_, "unexpected row size");
    }
  }

  void ReadSlice(gfx::Bitmap& bitmap, int top) {
    for (int y = top; y < std::min(top + kRowsPerSlice, height_); ++y) {
      png_read_row(png_, reinterpret_cast<png_bytep>(bitmap.Row(y)), nullptr);
    }
  }

  ByteReader in_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int passes_ = 0;
  bool has_alpha_ = false;
};

// True when every pixel is opaque.
bool PremultiplyAll(std::span<gfx::Pixel> pixels) {
  bool opaque = true;
  for (gfx::Pixel& pixel : pixels) {
    if (gfx::AlphaOf(pixel) == gfx::kOpaque) continue;
    opaque = false;
    if (pixel != 0) pixel = gfx::Premultiply(pixel);
  }
  return opaque;
}

}  // namespace

bool HasPngSignature(ByteSpan file) {
  return SameBytes(ByteReader{file}.Bytes(sizeof kSignature), kSignature);
}

Result<gfx::Bitmap> DecodePngImage(ByteSpan file) {
  PngReader reader{file};
  auto bitmap = reader.Decode();
  if (bitmap) bitmap->SetOpaque(!reader.HasAlpha() || PremultiplyAll(bitmap->Pixels()));
  return bitmap;
}

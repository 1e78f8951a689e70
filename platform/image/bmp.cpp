#include "platform/image/bmp.h"

#include <array>
#include <optional>

#include "platform/base/byte_reader.h"

namespace {

constexpr uint16_t kSignature = 'B' | 'M' << 8;

enum class Compression : uint32_t { kNone = 0, kChannelMasks = 3 };

struct [[gnu::packed]] BmpHeader {
  uint16_t signature;
  uint32_t file_size;
  uint32_t reserved;
  uint32_t pixel_offset;
  uint32_t info_size;  // Of the rest of the header, this field included.
  int32_t width;
  int32_t height;  // Negative when the top row comes first.
  uint16_t planes;
  uint16_t bits_per_pixel;
  Compression compression;
  uint32_t image_size;
  uint32_t x_pixels_per_meter;
  uint32_t y_pixels_per_meter;
  uint32_t colors_used;
  uint32_t colors_important;
};
static_assert(sizeof(BmpHeader) == 54);

constexpr uint32_t kInfoOffset = offsetof(BmpHeader, info_size);
constexpr uint32_t kPlainInfoSize = sizeof(BmpHeader) - kInfoOffset;

struct ChannelMasks {
  uint32_t red;
  uint32_t green;
  uint32_t blue;
  uint32_t alpha;
};
constexpr ChannelMasks kFiveBitChannels = {0x7c00, 0x03e0, 0x001f, 0};

struct PixelFormat {
  unsigned bits;
  std::array<gfx::Pixel, 256> palette = {};  // For 8 bits or fewer.
  std::optional<ChannelMasks> masks = {};
};

size_t RowSize(size_t width, size_t bits_per_pixel) {
  return AlignUp(width * bits_per_pixel, 32) / 8;
}

bool IsLogoDepth(unsigned bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

std::optional<PixelFormat> ReadPixelFormat(ByteSpan file, const BmpHeader& header) {
  PixelFormat format{.bits = header.bits_per_pixel};
  ByteReader in{file};
  if (header.compression == Compression::kChannelMasks) {
    in.Seek(sizeof(BmpHeader));
    const bool has_alpha = header.info_size >= kPlainInfoSize + sizeof(ChannelMasks);
    format.masks = {in.U32(), in.U32(), in.U32(), has_alpha ? in.U32() : 0};
    if (!in.Ok() || (format.bits != 16 && format.bits != 32)) return std::nullopt;
  } else if (header.compression != Compression::kNone) {
    return std::nullopt;
  } else if (format.bits == 16) {
    format.masks = kFiveBitChannels;
  } else if (!IsLogoDepth(format.bits)) {
    return std::nullopt;
  } else if (format.bits <= 8) {
    // Entries that the file does not have read as black.
    in.Seek(size_t{kInfoOffset} + header.info_size);
    for (gfx::Pixel& entry : format.palette) entry = in.U32() | gfx::kBlack;
  }
  return format;
}

uint32_t Channel(uint32_t value, uint32_t mask, uint32_t if_absent = 0) {
  if (mask == 0) return if_absent;
  return static_cast<uint32_t>((uint64_t{value & mask} * 255 + mask / 2) / mask);
}

void DecodeRow(const PixelFormat& format, const uint8_t* source, std::span<gfx::Pixel> row) {
  const unsigned bits = format.bits;
  if (const auto& masks = format.masks) {
    for (gfx::Pixel& pixel : row) {
      const auto value = FromBytes<uint32_t>({source, bits / 8});
      pixel = gfx::Premultiply(gfx::Argb(Channel(value, masks->alpha, gfx::kOpaque),
                                         Channel(value, masks->red), Channel(value, masks->green),
                                         Channel(value, masks->blue)));
      source += bits / 8;
    }
  } else if (bits > 8) {
    for (gfx::Pixel& pixel : row) {
      pixel = gfx::Rgb(source[2], source[1], source[0]);
      source += bits / 8;
    }
  } else {
    // The leftmost pixel of a byte is in its highest bits.
    size_t position = 0;
    for (gfx::Pixel& pixel : row) {
      pixel =
          format.palette[static_cast<uint8_t>(source[position / 8] << position % 8) >> (8 - bits)];
      position += bits;
    }
  }
}

}  // namespace

bool HasBmpSignature(ByteSpan file) { return FromBytes<uint16_t>(file) == kSignature; }

Result<gfx::Bitmap> DecodeBmpImage(ByteSpan file) {
  const auto header = FromBytes<BmpHeader>(file);
  if (header.compression != Compression::kNone || header.height < 0 ||
      !IsLogoDepth(header.bits_per_pixel)) {
    return EFI_UNSUPPORTED;
  }
  return DecodeBmpPicture(file);
}

Result<gfx::Bitmap> DecodeBmpPicture(ByteSpan file) {
  ByteReader in{file};
  const auto header = in.Read<BmpHeader>();
  const bool top_down = header.height < 0;
  const int64_t rows = top_down ? -int64_t{header.height} : header.height;
  if (!in.Ok() || header.signature != kSignature || header.info_size < kPlainInfoSize ||
      !gfx::Bitmap::IsValidSize(header.width, rows)) {
    return EFI_UNSUPPORTED;
  }
  const auto width = static_cast<size_t>(header.width);
  const auto height = static_cast<int>(rows);
  const size_t row_size = RowSize(width, header.bits_per_pixel);
  in.Seek(header.pixel_offset);
  const uint8_t* source = in.Bytes(row_size * static_cast<size_t>(height)).data();
  const auto format = ReadPixelFormat(file, header);
  if (!in.Ok() || !format) return EFI_UNSUPPORTED;

  auto bitmap = gfx::Bitmap::Create(header.width, height);
  if (!bitmap) return EFI_OUT_OF_RESOURCES;
  for (int i = 0; i < height; ++i, source += row_size) {
    DecodeRow(*format, source, {bitmap->Row(top_down ? i : height - 1 - i), width});
  }
  bitmap->SetOpaque(!format->masks || format->masks->alpha == 0);
  return std::move(*bitmap);
}

size_t EncodedBmpSize(const gfx::Bitmap& bitmap, BmpDepth depth) {
  const size_t row_size = RowSize(static_cast<size_t>(bitmap.Width()), static_cast<size_t>(depth));
  return sizeof(BmpHeader) + row_size * static_cast<size_t>(bitmap.Height());
}

bool EncodeBmp(const gfx::Bitmap& bitmap, BmpDepth depth, std::span<uint8_t> out) {
  const size_t file_size = EncodedBmpSize(bitmap, depth);
  if (out.size() < file_size) return false;
  BmpHeader header{};
  header.signature = kSignature;
  header.file_size = static_cast<uint32_t>(file_size);
  header.pixel_offset = sizeof(BmpHeader);
  header.info_size = kPlainInfoSize;
  header.width = bitmap.Width();
  header.height = bitmap.Height();
  header.planes = 1;
  header.bits_per_pixel = static_cast<uint16_t>(depth);
  header.image_size = static_cast<uint32_t>(file_size - sizeof(BmpHeader));

  uint8_t* next = out.data() + CopyBytes(out, BytesOf(header));
  const size_t row_size = RowSize(static_cast<size_t>(bitmap.Width()), header.bits_per_pixel);
  for (int y = bitmap.Height() - 1; y >= 0; --y) {
    const uint8_t* row_end = next + row_size;
    for (int x = 0; x < bitmap.Width(); ++x) {
      const gfx::Pixel pixel = bitmap.At(x, y);
      *next++ = gfx::BlueOf(pixel);
      *next++ = gfx::GreenOf(pixel);
      *next++ = gfx::RedOf(pixel);
      if (depth == BmpDepth::k32Bit) *next++ = gfx::AlphaOf(pixel);
    }
    while (next != row_end) *next++ = 0;
  }
  return true;
}

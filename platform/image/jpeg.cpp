#include "platform/image/jpeg.h"

#include <algorithm>

#include "platform/image/jpeg/block.h"
#include "platform/image/jpeg/entropy.h"
#include "platform/image/jpeg/markers.h"

namespace jpeg {
namespace {

// Decodes a scan one coding unit at a time: its luminance blocks, then one of each chrominance.
class ScanDecoder {
 public:
  explicit ScanDecoder(const Frame& frame) : frame_{frame}, in_{frame.scan} {}

  // What the data does not reach stays as it is.
  void DecodeInto(gfx::Bitmap& bitmap) {
    const int side = frame_.luma_blocks_per_side * kBlockSide;
    const int restart_interval = frame_.restart_interval.value_or(0);
    int units = 0;
    for (int top = 0; top < frame_.height; top += side) {
      for (int left = 0; left < frame_.width; left += side) {
        if (in_.IsExhausted()) return;
        ReadUnit();
        StoreUnit(bitmap, gfx::Rect::FromSize(left, top, side, side).Intersection(bitmap.Bounds()));
        if (restart_interval != 0 && ++units % restart_interval == 0 && in_.SkipRestartMarker()) {
          predictors_ = {};
        }
      }
    }
  }

 private:
  struct Predictors {
    int16_t luma;
    int16_t blue;
    int16_t red;
  };

  void ReadUnit() {
    const auto& [luma_tables, chroma_tables] = frame_.tables;
    for (int row = 0; row < frame_.luma_blocks_per_side; ++row) {
      for (int column = 0; column < frame_.luma_blocks_per_side; ++column) {
        DecodeBlock(in_, luma_tables, predictors_.luma, luma_[row][column]);
      }
    }
    DecodeBlock(in_, chroma_tables, predictors_.blue, blue_);
    DecodeBlock(in_, chroma_tables, predictors_.red, red_);
  }

  void StoreUnit(gfx::Bitmap& bitmap, const gfx::Rect& area) const {
    const int chroma_shift = frame_.luma_blocks_per_side - 1;
    for (int y = 0; y < area.Height(); ++y) {
      gfx::Pixel* row = bitmap.Row(area.top + y) + area.left;
      for (int x = 0; x < area.Width(); ++x) {
        const Block& luma = luma_[y / kBlockSide][x / kBlockSide];
        const size_t chroma = IndexOf(x >> chroma_shift, y >> chroma_shift);
        row[x] = JpegYCbCrToRgb(luma[IndexOf(x, y)], blue_[chroma], red_[chroma]);
      }
    }
  }

  static size_t IndexOf(unsigned x, unsigned y) {
    return y % kBlockSide * kBlockSide + x % kBlockSide;
  }

  const Frame& frame_;
  EntropyReader in_;
  Predictors predictors_ = {};
  Block luma_[2][2] = {};
  Block blue_ = {};
  Block red_ = {};
};

Result<gfx::Bitmap> DecodeFrame(const Frame& frame) {
  if (!gfx::Bitmap::IsValidSize(frame.width, frame.height)) return EFI_UNSUPPORTED;
  auto bitmap = gfx::Bitmap::Create(frame.width, frame.height);
  if (!bitmap) return EFI_OUT_OF_RESOURCES;
  bitmap->Clear(gfx::kBlack);
  bitmap->SetOpaque(true);
  ScanDecoder{frame}.DecodeInto(*bitmap);
  return std::move(*bitmap);
}

bool HasEndMarker(ByteSpan scan) {
  constexpr uint8_t kEnd[] = {kMarkerPrefix, kEndOfImage};
  return std::search(scan.begin(), scan.end(), std::begin(kEnd), std::end(kEnd)) != scan.end();
}

}  // namespace
}  // namespace jpeg

bool HasJpegSignature(ByteSpan file) {
  return file.size() >= 3 && file[0] == jpeg::kMarkerPrefix && file[1] == jpeg::kStartOfImage &&
         file[2] == jpeg::kMarkerPrefix;
}

Result<gfx::Bitmap> DecodeJpegLogo(ByteSpan file) {
  const auto frame = jpeg::ParseJpegMarkers(file);
  if (!frame) return EFI_UNSUPPORTED;
  return jpeg::DecodeFrame(*frame);
}

Result<gfx::Bitmap> DecodeJpegImage(ByteSpan file) {
  const auto frame = jpeg::ParseJpegMarkers(file);
  if (!frame || !frame->is_jfif || frame->restart_interval || !jpeg::HasEndMarker(frame->scan)) {
    return EFI_UNSUPPORTED;
  }
  return jpeg::DecodeFrame(*frame);
}

#include <gtest/gtest.h>

#include <algorithm>

#include "gui/toolkit/images/image_decoder.h"
#include "platform/base/byte_writer.h"
#include "platform/gfx/canvas.h"
#include "platform/image/bmp.h"
#include "platform/image/jpeg.h"
#include "tests/support/pillow_sample.h"
#include "tests/support/reference_picture.h"

namespace {

using toolkit::DecodeImage;

// Our arithmetic is coarser than Pillow's, and we repeat halved chrominance where it interpolates.
constexpr int kJpegTolerance = 6;

struct Kind {
  const char* kind;
  const char* options = "";
  int width = 37;
  int height = 21;
};

Result<gfx::Bitmap> DecodeLogo(ByteSpan file) {
  return HasBmpSignature(file) ? DecodeBmpImage(file) : DecodeJpegLogo(file);
}

TEST(ImageDecoders, AgreeWithPillow) {
  const Kind kinds[] = {
      {"PNG RGBA"},
      {"PNG RGB"},
      {"PNG LA"},
      {"PNG L"},
      {"PNG 1"},
      {"PNG P", "transparency=3"},
      {"BMP RGB"},
      {"BMP RGBA"},
      {"BMP P"},
      {"BMP L"},
      {"BMP 1"},
      {"BMP 1", "", 3, 2},
      {"JPEG RGB", "subsampling=0 quality=100"},
      {"JPEG RGB", "subsampling=0 quality=40 optimize=1"},
      {"JPEG RGB", "subsampling=2 quality=90", 100, 75},
      {"JPEG RGB", "subsampling=2", 32, 16},
      {"JPEG RGB", "subsampling=2", 1, 1},
  };
  for (const auto& [kind, options, width, height] : kinds) {
    SCOPED_TRACE(testing::Message() << kind << ' ' << options << ' ' << width);
    const auto [file, expected] = MakePillowSample(kind, width, height, options);
    const auto picture = DecodeImage(file);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(SamePixels(*picture, expected, HasJpegSignature(file) ? kJpegTolerance : 0));
    const auto is_opaque = [](gfx::Pixel pixel) { return gfx::AlphaOf(pixel) == gfx::kOpaque; };
    EXPECT_EQ(picture->IsOpaque(),
              std::all_of(expected.Pixels().begin(), expected.Pixels().end(), is_opaque));

    const auto logo = DecodeLogo(file);
    ASSERT_EQ(static_cast<bool>(logo), kind[0] != 'P');
    if (logo) EXPECT_TRUE(SamePixels(*logo, *picture));
  }
}

TEST(ImageDecoders, RefuseFilesThatAreCutShort) {
  for (const char* kind : {"PNG RGBA", "BMP P", "JPEG RGB"}) {
    const Bytes file = MakePillowSample(kind, 9, 9).file;
    // What follows the pixels of a PNG file does not matter.
    const size_t needed = kind[0] == 'P' ? file.size() - 20 : file.size();
    for (size_t size = 0; size < needed; ++size) {
      ASSERT_FALSE(DecodeImage(ToVector(ByteSpan{file}.first(size)))) << kind << ' ' << size;
    }
  }
}

TEST(Jpeg, RefusesOtherKinds) {
  for (const Kind& kind : {Kind{"JPEG RGB", "subsampling=1"},
                           {"JPEG RGB", "progressive=1"},
                           {"JPEG L"},
                           {"JPEG CMYK"}}) {
    const Bytes file = MakePillowSample(kind.kind, 16, 16, kind.options).file;
    EXPECT_EQ(DecodeJpegLogo(file).Status(), EFI_UNSUPPORTED) << kind.kind << kind.options;
  }
}

size_t FindMarker(const Bytes& file, uint8_t marker) {
  const uint8_t bytes[] = {0xff, marker};
  return std::search(file.begin(), file.end(), bytes, bytes + 2) - file.begin();
}

TEST(Jpeg, OnlyALogoMayHaveRestartIntervals) {
  // One coding unit twice, side by side, with a restart in between.
  auto [unit, unit_pixels] = MakePillowSample("JPEG RGB", 8, 8, "subsampling=0");
  const auto once = DecodeJpegLogo(unit);
  unit[FindMarker(unit, 0xc0) + 8] = 16;
  const size_t scan_header = FindMarker(unit, 0xda);
  const ByteSpan scan = ByteSpan{unit}.subspan(scan_header, unit.size() - scan_header - 2);
  ByteWriter out;
  out.Append(ByteSpan{unit}.first(scan_header)).BigU16(0xffdd).BigU16(4).BigU16(1).Append(scan);
  out.BigU16(0xffd0).Append(scan.subspan(14)).BigU16(0xffd9);

  gfx::Bitmap expected = *gfx::Bitmap::Create(16, 8);
  for (const int x : {0, 8}) gfx::Canvas{expected}.DrawBitmap(*once, {x, 0});
  const auto twice = DecodeJpegLogo(out.View());
  ASSERT_TRUE(twice);
  EXPECT_TRUE(SamePixels(*twice, expected));
  EXPECT_FALSE(DecodeJpegImage(out.View()));
}

TEST(Jpeg, OnlyALogoMayLackTheJfifMarkOrItsEnd) {
  const auto [whole, expected] = MakePillowSample("JPEG RGB", 64, 64);
  Bytes unmarked = whole;
  unmarked[FindMarker(whole, 0xe0) + 4] = 'X';
  EXPECT_TRUE(DecodeJpegLogo(unmarked));
  EXPECT_FALSE(DecodeJpegImage(unmarked));

  const auto half =
      DecodeJpegLogo(ByteSpan{whole}.first((FindMarker(whole, 0xda) + whole.size()) / 2));
  ASSERT_TRUE(half);
  EXPECT_EQ(half->At(5, 5), DecodeJpegLogo(whole)->At(5, 5));
  EXPECT_EQ(half->At(63, 63), gfx::kBlack);
}

// Huffman tables may be defined anywhere before the scan that uses them.
Bytes TablesBeforeTheFirstScan(const Bytes& file) {
  const size_t first_scan = FindMarker(file, 0xda);
  ByteWriter tables;
  ByteWriter scans;
  for (size_t i = first_scan; i < file.size(); ++i) {
    // Within the coded data a marker byte is followed only by 0 or a restart number.
    if (file[i] == 0xff && i + 3 < file.size() && file[i + 1] == 0xc4) {
      const size_t size = 2 + (file[i + 2] << 8 | file[i + 3]);
      tables.Append(ByteSpan{file}.subspan(i, size));
      i += size - 1;
    } else {
      scans.U8(file[i]);
    }
  }
  return ByteWriter{}
      .Append(ByteSpan{file}.first(first_scan))
      .Append(tables.View())
      .Append(scans.View())
      .Take();
}

TEST(Jpeg, RefusesFilesThatNameTablesOrScansThatItDoesNotUse) {
  const struct {
    const char* options;
    bool is_decoded;
  } cases[] = {
      {"-sample 1x1", true},
      {"-qslots 0,1,1", true},
      {"-qslots 1,0,0", false},
      {"-qslots 0,1,0", false},
      // The chrominance's tables come between the scans.
      {"-scans '0;1 2;'", false},
  };
  for (const auto& [options, is_decoded] : cases) {
    SCOPED_TRACE(options);
    const auto [file, expected] = MakePillowSample("CJPEG RGB", 24, 16, options);
    const Result<gfx::Bitmap> decoded[] = {DecodeJpegLogo(file), DecodeImage(file)};
    for (const auto& picture : decoded) {
      if (!is_decoded) {
        EXPECT_EQ(picture.Status(), EFI_UNSUPPORTED);
        continue;
      }
      ASSERT_TRUE(picture);
      EXPECT_TRUE(SamePixels(*picture, expected, kJpegTolerance));
    }
  }

  // The scan gives the luminance the chrominance's Huffman tables, and the other way round.
  Bytes swapped = MakePillowSample("CJPEG RGB", 24, 16).file;
  const size_t components = FindMarker(swapped, 0xda) + 5;
  for (const size_t tables : {1, 3, 5}) swapped[components + tables] ^= 0x11;
  // Each component has a scan of its own, and every table comes before the first.
  const Bytes separate =
      TablesBeforeTheFirstScan(MakePillowSample("CJPEG RGB", 24, 16, "-scans '0;1;2;'").file);
  for (const Bytes& file : {swapped, separate}) {
    EXPECT_EQ(DecodeJpegLogo(file).Status(), EFI_UNSUPPORTED);
    EXPECT_EQ(DecodeImage(file).Status(), EFI_UNSUPPORTED);
  }
}

TEST(Jpeg, ALogoSkipsTheFillBytesBeforeARestartMarker) {
  const auto [file, expected] = MakePillowSample("CJPEG RGB", 40, 32, "-restart 1B");
  const auto plain = DecodeJpegLogo(file);
  ASSERT_TRUE(plain);
  EXPECT_TRUE(SamePixels(*plain, expected, kJpegTolerance));

  const size_t scan = FindMarker(file, 0xda);
  Bytes filled{file.begin(), file.begin() + static_cast<ptrdiff_t>(scan)};
  for (size_t i = scan; i < file.size(); ++i) {
    const bool is_restart = file[i] == 0xff && i + 1 < file.size() && (file[i + 1] & 0xf8) == 0xd0;
    // One fill byte before some markers, three before others.
    if (is_restart) filled.insert(filled.end(), i % 2 == 0 ? 1 : 3, 0xff);
    filled.push_back(file[i]);
  }
  ASSERT_GT(filled.size(), file.size());
  const auto logo = DecodeJpegLogo(filled);
  ASSERT_TRUE(logo);
  EXPECT_TRUE(SamePixels(*logo, *plain));
}

struct BmpShape {
  int32_t width;
  int32_t height;
  uint16_t bits;
  uint32_t compression = 0;
  uint32_t info_size = 40;
};

// `table` is the palette or the channel masks.
Bytes BmpFile(const BmpShape& shape, const std::vector<uint32_t>& table, const Bytes& rows) {
  ByteWriter out;
  out.Ascii("BM").U64(0).U32(54 + 4 * table.size()).U32(shape.info_size).U32(shape.width);
  out.U32(shape.height).U16(1).U16(shape.bits).U32(shape.compression).Fill(20);
  return out.Append(BytesOfElements(table)).Append(rows).Take();
}

TEST(Bmp, ReadsWhatPillowDoesNotWrite) {
  const struct {
    Bytes file;
    std::vector<gfx::Pixel> pixels;
    bool is_logo;
  } cases[] = {
      {BmpFile({3, 1, 4}, {0x11, 0x22, 0x33}, {0x20, 0x1f, 0, 0}),
       {0xff000033, 0xff000011, 0xff000022},
       true},
      {BmpFile({1, -2, 24}, {}, {1, 2, 3, 0, 4, 5, 6, 0}), {0xff030201, 0xff060504}, false},
      {BmpFile({2, 1, 16}, {}, {0x00, 0x7c, 0x1f, 0x00}), {0xffff0000, 0xff0000ff}, false},
      {BmpFile({1, 1, 32, 3, 56}, {0xff, 0xff00, 0xff0000, 0xff000000}, {255, 0, 0, 0x80}),
       {0x80800000},
       false},
  };
  for (const auto& [file, pixels, is_logo] : cases) {
    const auto picture = DecodeImage(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::vector(picture->Pixels().begin(), picture->Pixels().end()), pixels);
    EXPECT_EQ(static_cast<bool>(DecodeBmpImage(file)), is_logo);
  }
}

TEST(Bmp, RefusesImpossibleHeaders) {
  const BmpShape shapes[] = {
      {1, 1, 2},   {1, 1, 0},          {1, 1, 8, 1},           {0, 1, 24},
      {-1, 1, 24}, {1, INT32_MIN, 24}, {0x10000, 0x10000, 24}, {100, 100, 24}};
  for (const BmpShape& shape : shapes) {
    EXPECT_EQ(DecodeImage(BmpFile(shape, {}, Bytes(64))).Status(), EFI_UNSUPPORTED);
  }
}

TEST(Bmp, WritesWhatPillowWrites) {
  auto [expected, pixels] = MakePillowSample("BMP RGB", 5, 3);
  std::fill_n(&expected[38], 8, 0);  // We state no resolution.
  Bytes file(EncodedBmpSize(pixels, BmpDepth::k24Bit), 0xaa);
  ASSERT_TRUE(EncodeBmp(pixels, BmpDepth::k24Bit, file));
  EXPECT_EQ(file, expected);

  EXPECT_FALSE(EncodeBmp(pixels, BmpDepth::k32Bit, file));
  file.resize(54 + 4 * 5 * 3);
  ASSERT_TRUE(EncodeBmp(pixels, BmpDepth::k32Bit, file));
  EXPECT_TRUE(SamePixels(*DecodeBmpImage(file), pixels));
}

}  // namespace

/*
 * Checks drawn pictures against stored PNG files and writes such files. MatchesReference decodes
 * the reference, leaves the comparison to SamePixels and then tidies up or writes a file according
 * to the outcome. Bitmaps hold premultiplied pixels and PNG does not, so WritePng converts them,
 * and a picture that went through a file is compared with a small tolerance.
 */
#include "tests/support/reference_picture.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <vector>

#include "platform/base/format.h"
#include "platform/image/png.h"
#include "tests/fake/folders.h"

namespace {

// Storing a translucent pixel without its alpha applied rounds it.
constexpr int kReferenceTolerance = 2;

// The largest difference in one channel, not the sum: ARGB (255, 10, 20, 30) and (255, 12, 19, 30)
// are 2 apart, which the reference tolerance still accepts.
int Distance(gfx::Pixel a, gfx::Pixel b) {
  return std::max(
      {std::abs(gfx::AlphaOf(a) - gfx::AlphaOf(b)), std::abs(gfx::RedOf(a) - gfx::RedOf(b)),
       std::abs(gfx::GreenOf(a) - gfx::GreenOf(b)), std::abs(gfx::BlueOf(a) - gfx::BlueOf(b))});
}

}  // namespace

void WritePng(const gfx::Bitmap& picture, const std::filesystem::path& path) {
  std::vector<gfx::Color> colors;
  std::transform(picture.Pixels().begin(), picture.Pixels().end(), std::back_inserter(colors),
                 gfx::Unpremultiply);
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(picture.Width()),
                  .height = static_cast<png_uint_32>(picture.Height()),
                  .format = PNG_FORMAT_BGRA};
  std::filesystem::create_directories(path.parent_path());
  // The zeros ask for no conversion to 8 bits, which the samples already have, and for rows that
  // follow each other without padding, as they do in the vector.
  png_image_write_to_file(&image, path.c_str(), 0, colors.data(), 0, nullptr);
}

testing::AssertionResult MatchesReference(const gfx::Bitmap& picture, std::string_view name) {
  const std::string stem = fake::SourcePath("tests/references/" + std::string{name});
  const std::string actual = stem + ".actual.png";
  const auto reference = DecodePngImage(fake::ReadHostFile(stem + ".png"));
  auto result = reference ? SamePixels(picture, *reference, kReferenceTolerance)
                          : testing::AssertionFailure() << "there is no reference";
  // A file left by an earlier failure goes away here, so an .actual.png beside a reference means
  // that the last comparison failed.
  if (result) {
    std::filesystem::remove(actual);
    return result;
  }
  // Being set is enough, whatever the value. This comes after the comparison, so a reference that
  // still matches within the tolerance is not rewritten.
  if (std::getenv("UPDATE_PICTURES")) {
    WritePng(picture, stem + ".png");
    return testing::AssertionSuccess();
  }
  WritePng(picture, actual);
  return result << "; see " << actual;
}

testing::AssertionResult SamePixels(const gfx::Bitmap& actual, const gfx::Bitmap& expected,
                                    int tolerance) {
  // The loops use the same coordinates in both bitmaps, so the sizes must agree first.
  if (actual.Bounds() != expected.Bounds()) {
    return testing::AssertionFailure()
           << FormatAscii("the size is %d x %d, not %d x %d", actual.Width(), actual.Height(),
                          expected.Width(), expected.Height());
  }
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      if (actual.At(x, y) == expected.At(x, y) ||
          Distance(actual.At(x, y), expected.At(x, y)) <= tolerance)
        continue;
      return testing::AssertionFailure() << FormatAscii("pixel (%d, %d) is %08X, not %08X", x, y,
                                                        actual.At(x, y), expected.At(x, y));
    }
  }
  return testing::AssertionSuccess();
}

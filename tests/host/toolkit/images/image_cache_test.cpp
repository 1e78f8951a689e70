/*
 * Checks what the image cache keeps, what it replaces and where it looks for a picture. Pictures
 * come from three places: files on a fake volume, a fake image source protocol and raw sections in
 * the fake firmware volume. Every picture has a telling width, so a test can see from the width
 * alone which one was served, with width 1 for the fallback picture of the path tests.
 */
#include "gui/toolkit/images/image_cache.h"

#include <gtest/gtest.h>

#include "platform/image/bmp.h"
#include "platform/protocols/image_source.h"
#include "tests/fake/machine.h"
#include "tests/fake/storage/volume.h"

namespace toolkit {
namespace {

constexpr EFI_GUID kOtherGuid = "0B1E7C52-3A44-4F0D-9B61-7D2C8E5A1F03"_guid;

// Pictures are told apart by their width.
Bytes PictureFile(int width) {
  const gfx::Bitmap bitmap = *gfx::Bitmap::Create(width, 1);
  Bytes file(EncodedBmpSize(bitmap, BmpDepth::k24Bit));
  EncodeBmp(bitmap, BmpDepth::k24Bit, file);
  return file;
}

// Plain pictures are 100 pixels wide, those of a series their index plus one. Id 9 is missing.
ImageSourceProtocol MakeImageSource() {
  struct Source {
    static EFI_STATUS Give(int width, const void** data, size_t* size) {
      // Static, because the caller reads through the returned pointer after Give has ended. The
      // next call overwrites it.
      static Bytes file;
      file = PictureFile(width);
      *data = file.data();
      *size = file.size();
      return EFI_SUCCESS;
    }
    static EFI_STATUS EFIAPI Plain(const EFI_GUID*, uint16_t id, const void** data, size_t* size) {
      return id == 9 ? EFI_NOT_FOUND : Give(100, data, size);
    }
    static EFI_STATUS EFIAPI Series(const EFI_GUID*, uint16_t, uint32_t type, uint32_t index,
                                    const void** data, size_t* size) {
      // The type is the same for every series, so a lookup that passes another one fails here.
      EXPECT_EQ(type, 28U);
      return Give(static_cast<int>(index) + 1, data, size);
    }
  };
  return {.GetImage = Source::Plain, .GetSeriesImage = Source::Series};
}

class ImageCacheTest : public testing::Test {
 protected:
  static CImageCache& Cache() { return CImageCache::GetInstance(); }

  // Declared before machine_ and so destroyed after it, since a test installs the address of this
  // member in the machine's handles.
  ImageSourceProtocol source_ = MakeImageSource();
  fake::Machine machine_;
  fake::Volume& drive_ = machine_.Add<fake::Volume>(fake::UsbPath(1));
};

TEST_F(ImageCacheTest, KeepsWhatLoadsAndRetriesWhatFails) {
  // This picture stands in for any path that gives none. The three bytes of a.bmp are no complete
  // bitmap, so the first lookup returns it with width 1.
  drive_.AddFile(u"\\invalid.png", PictureFile(1));
  Bytes& file = drive_.AddFile(u"\\a.bmp", Bytes{'B', 'M', 0}).data;
  EXPECT_EQ(Cache().GetByPath("file://a.bmp")->Width(), 1);
  // The failure was not remembered under the path, so the repaired file is read on the next
  // lookup.
  file = PictureFile(7);
  const Image loaded = Cache().GetByPath("file://a.bmp");
  EXPECT_EQ(loaded->Width(), 7);
  // With the file now empty, only the cache can still supply the same image.
  file.clear();
  EXPECT_EQ(Cache().GetByPath("file://a.bmp"), loaded);
  EXPECT_EQ(Cache().GetByPath("file://" + std::string(300, 'a'))->Width(), 1);
  EXPECT_EQ(Cache().GetByPath("")->Width(), 1);
}

TEST_F(ImageCacheTest, AsksTheImageSourceByIdAndTheVolumeByGuid) {
  // No image source is installed yet. The table below asks for 2500 again and gets a picture, so
  // this null result is not kept.
  EXPECT_EQ(Cache().GetByResource(kGuiResourcePackage, 2500), nullptr);
  machine_.handles().Install(&source_);
  // Two series of 30 pictures start at 2385 and 2415. Id 2420 has index 5 in the second and so
  // width 6, while 2384 and 2445 lie just outside and are plain.
  const std::pair<uint16_t, int> widths[] = {{2384, 100}, {2385, 1},  {2414, 30},  {2415, 1},
                                             {2420, 6},   {2444, 30}, {2445, 100}, {2500, 100}};
  for (const auto& [id, width] : widths) {
    EXPECT_EQ(Cache().GetByResource(kGuiResourcePackage, id)->Width(), width) << id;
  }
  // With a nonzero id the GUID makes no difference: both lookups give the same image object.
  EXPECT_EQ(Cache().GetByResource(kOtherGuid, 2500),
            Cache().GetByResource(kGuiResourcePackage, 2500));
  EXPECT_EQ(Cache().GetByResource(kGuiResourcePackage, 9), nullptr);

  // Id 0 selects the firmware volume, where the GUID names the section. Again the miss is not
  // kept, and the section is found once it exists.
  EXPECT_EQ(Cache().GetByResource(kOtherGuid, 0), nullptr);
  machine_.firmware().main().AddSection(kOtherGuid, {EFI_SECTION_RAW, PictureFile(55)});
  EXPECT_EQ(Cache().GetByResource(kOtherGuid, 0)->Width(), 55);
}

TEST_F(ImageCacheTest, RawPixelsReplaceThoseUnderTheSameKey) {
  const gfx::Pixel pixels[] = {0xff000001, 0xff000002, 0xff000003, 0xff000004};
  // Held weakly, so that only the cache keeps the picture alive and its release can be observed.
  const std::weak_ptr first = Cache().FromPixels(BytesOf(pixels), 1, 1, kOtherGuid);
  EXPECT_FALSE(first.expired());
  // Pixels run row by row: with width 2, x 0 and y 1 is the third one.
  EXPECT_EQ(Cache().FromPixels(BytesOf(pixels), 2, 2, kOtherGuid)->At(0, 1), 0xff000003);
  EXPECT_TRUE(first.expired());

  // Four pixels need 16 bytes, so 15 are refused, as is an empty picture. Neither call disturbs
  // the 2 by 2 picture already under the key, as the last lookup shows.
  EXPECT_EQ(Cache().FromPixels(BytesOf(pixels).first(15), 2, 2, kOtherGuid), nullptr);
  EXPECT_EQ(Cache().FromPixels({}, 0, 0, kOtherGuid), nullptr);
  EXPECT_EQ(Cache().GetByResource(kOtherGuid, 0)->Width(), 2);
}

}  // namespace
}  // namespace toolkit

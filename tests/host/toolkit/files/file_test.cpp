/*
 * Checks how files are opened by name, found on volumes and read. Each test opens a path, then
 * compares sizes, seek results and text with what it put on three fake USB volumes or with the
 * embedded font. The reads go through two helpers that turn failure into plain text, so an
 * expectation can name the failure as a string.
 */
#include "gui/toolkit/files/file.h"

#include <gtest/gtest.h>

#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/loaded_image.h"
#include "resources/fonts/fonts.h"
#include "tests/fake/machine.h"
#include "tests/fake/storage/volume.h"

namespace toolkit {
namespace {

using enum SeekOrigin;

// A failed read comes back as an empty string, since the text is cut to the count FileRead
// returns.
std::string Read(File& file, size_t count) {
  Bytes buffer(count);
  return {buffer.begin(), buffer.begin() + file.FileRead(buffer)};
}

std::string Contents(std::string_view path) {
  const auto file = FileOpenForRead(path);
  return file ? Read(*file, file->Size()) : "(none)";
}

class FileTest : public testing::Test {
 protected:
  void Put(size_t volume, std::u16string_view path, std::string_view text) {
    volumes_[volume]->AddFile(path, BytesOfElements(text));
  }

  fake::Machine machine_;
  fake::Volume* volumes_[3] = {&machine_.Add<fake::Volume>(fake::UsbPath(1)),
                               &machine_.Add<fake::Volume>(fake::UsbPath(2)),
                               &machine_.Add<fake::Volume>(fake::UsbPath(3))};
};

TEST_F(FileTest, ServesTheEmbeddedFontUnderItsExactName) {
  EXPECT_FALSE(FileOpenForRead("droidsans.ttf"));
  const auto font = FileOpenForRead("DroidSans.ttf");
  const ByteSpan bytes = resources::EmbeddedFont();
  ASSERT_EQ(font->Size(), bytes.size());
  EXPECT_EQ(font->FileSeek(font->Size(), kStart), EFI_SUCCESS);
  EXPECT_EQ(font->FileSeek(font->Size() - 60, kStart), EFI_SUCCESS);
  // The position is 60 bytes before the end, so 61 more would pass it. The failed seeks and the
  // failed read leave the position alone, which is why the last 60 bytes can still be read.
  EXPECT_EQ(font->FileSeek(61, kCurrent), EFI_INVALID_PARAMETER);
  EXPECT_EQ(font->FileSeek(UINT32_MAX, kCurrent), EFI_INVALID_PARAMETER);
  EXPECT_EQ(Read(*font, 61), "");
  EXPECT_EQ(Read(*font, 60), std::string(bytes.end() - 60, bytes.end()));
}

TEST_F(FileTest, SearchesItsOwnVolumeFirstAndHonoursANamedOne) {
  // Makes the third volume the one the driver was loaded from, so a path without a volume finds
  // "2" although all three hold the file.
  HandleProtocol<EFI_LOADED_IMAGE_PROTOCOL>(DriverImage())->DeviceHandle = volumes_[2]->handle();
  for (size_t i = 0; i < 3; ++i) Put(i, u"\\everywhere", std::to_string(i));
  Put(1, u"\\art\\logo.bmp", "logo");

  EXPECT_EQ(Contents("file://everywhere"), "2");
  EXPECT_EQ(Contents("FILE://art\\logo.bmp"), "logo");
  EXPECT_EQ(Contents("file://fs1:\\everywhere"), "1");
  EXPECT_EQ(Contents("file://fs99999999999:\\everywhere"), "0");
  // In turn: no scheme, no name, a directory, the root of a volume, and a name of 5000 characters.
  for (const std::string& path : {std::string{"everywhere"},
                                  {"file://"},
                                  {"file://art"},
                                  {"file://fs1:\\"},
                                  "file://" + std::string(5000, 'x')}) {
    EXPECT_EQ(Contents(path), "(none)") << path;
  }
  // Directories and failed lookups must not leave a handle open either.
  for (const fake::Volume* volume : volumes_) EXPECT_EQ(volume->open_files(), 0U);
}

TEST_F(FileTest, VolumeFilesReadAllOrNothing) {
  Put(0, u"\\digits", "0123456789");
  const auto file = FileOpenForRead("file://digits");
  EXPECT_EQ(file->FileSeek(2, kCurrent), EFI_SUCCESS);
  // From position 2 of 10 bytes, 9 more would reach 11, and a read of 9 finds only 8.
  EXPECT_EQ(file->FileSeek(9, kCurrent), EFI_NOT_FOUND);
  EXPECT_EQ(file->FileSeek(1, kEnd), EFI_UNSUPPORTED);
  EXPECT_EQ(Read(*file, 9), "");

  volumes_[0]->read_fault().FailNth(1);
  EXPECT_EQ(Read(*file, 3), "");
  volumes_[0]->set_largest_transfer(3);
  EXPECT_EQ(Read(*file, 4), "");
  // Still "234": none of the failures above moved the position from 2.
  EXPECT_EQ(Read(*file, 3), "234");
}

}  // namespace
}  // namespace toolkit

#include <gtest/gtest.h>

#include "gui/setup/files/folder_walk.h"
#include "tests/fake/machine.h"
#include "tests/fake/storage/volume.h"
#include "tests/support/printers.h"

namespace setup {
namespace {

constexpr std::u16string_view kPatterns[] = {u".CAP", u".cap"};

TEST(FileSystemList, NamesUsbVolumesByTheirOwnCountAndKeepsUnreadableOnes) {
  fake::Machine machine;
  machine.Add<fake::Volume>(fake::SataPath(0));
  machine.Add<fake::Volume>(fake::UsbPath(1)).open_fault().FailAlways();
  machine.Add<fake::Volume>(fake::UsbPath(2));
  machine.Add<fake::Volume>(fake::UsbPath(3), u"A LABEL OF 20 LETTERS");
  machine.Add<fake::Volume>(fake::UsbPath(4).Append(NodeKind::kCdRom, Bytes(20)));

  const FileSystemList list = ScanFileSystems();
  ASSERT_EQ(list.volumes.size(), 5);
  ASSERT_EQ(list.usb_volumes.size(), 3);
  EXPECT_EQ(list.volumes[2].display_name, u"fs2:\\ [1024 MB]");
  EXPECT_EQ(list.usb_volumes[0].display_name, u"fs1:\\");
  EXPECT_EQ(list.usb_volumes[1].display_name, u"fs1:\\ [USB 1024 MB]");
  EXPECT_EQ(list.usb_volumes[1].path, u"fs2:\\");
  EXPECT_EQ(list.usb_volumes[2].display_name, u"fs3:\\");
  for (const char16_t* path : {u"fs5:\\A", u"fs99999999999999999999:\\A", u"fs2:", u":\\A"}) {
    EXPECT_FALSE(list.OpenVolumeFile(path, kCreateFileMode));
  }
}

TEST(FileSystemList, WritesAndReadsWholeFilesOnly) {
  fake::Machine machine;
  auto& stick = machine.Add<fake::Volume>(fake::UsbPath(1));
  stick.AddFile(u"\\A.CMO", Bytes(100, 1));
  const auto file = ScanFileSystems().OpenVolumeFile(u"fs0:\\A.CMO", kCreateFileMode);
  EXPECT_EQ(WriteWholeFile(**file, Bytes(10, 2)), EFI_SUCCESS);
  EXPECT_EQ(stick.ReadFile(u"\\A.CMO"), Bytes(10, 2));

  stick.set_largest_transfer(5);
  EXPECT_TRUE(Failed(WriteWholeFile(**file, Bytes(10, 3))));
  EXPECT_FALSE(ReadWholeFile(**file));
}

TEST(FolderWalk, ListsMatchingNamesAndGoesUpAndDown) {
  fake::Machine machine;
  auto& stick = machine.Add<fake::Volume>(fake::UsbPath(1));
  const std::u16string long_name = std::u16string(200, u'n') + u".cap";
  for (const std::u16string& name :
       {std::u16string{u"x.Cap"}, long_name, std::u16string{u"x.CAP.bak"}}) {
    stick.AddFile(u"\\A\\B\\" + name, Bytes(1));
  }
  const FileSystemList list = ScanFileSystems();
  FolderWalk walk{list, kPatterns};
  walk.GoTo(u"fs0:\\");
  walk.Choose(0);
  walk.Choose(1);
  EXPECT_EQ(walk.CurrentPath(), u"fs0:\\A\\B\\");
  EXPECT_EQ(walk.Rows().size(), 3);
  EXPECT_EQ(walk.Choose(1), u"fs0:\\A\\B\\" + long_name);
  EXPECT_EQ(walk.Choose(2), u"fs0:\\A\\B\\x.CAP.bak");
  EXPECT_EQ(walk.Choose(3), std::nullopt);
  walk.Choose(0);
  EXPECT_EQ(walk.CurrentPath(), u"fs0:\\A\\");
}

}  // namespace
}  // namespace setup

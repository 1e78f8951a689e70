/*
 * Finds the file systems that hold the default loader and describes each for a boot option. A
 * handle counts only with a device path, block I/O and a loader that opens. The description starts
 * with the kind of drive, and IsDiskDescription knows stored options by the same words, so
 * changing one leaves older options unrecognised.
 */
#include "board/boot/bootable_disks.h"

#include "platform/base/format.h"
#include "platform/uefi/file_handle.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/block_io.h"
#include "platform/uefi/protocols/simple_file_system.h"

namespace board {
namespace {

constexpr char16_t kDefaultLoader[] = u"\\EFI\\BOOT\\BOOTX64.EFI";
constexpr char16_t kCdRom[] = u"CD-ROM";
constexpr char16_t kUsbDrive[] = u"USB Drive";
constexpr char16_t kHardDisk[] = u"Hard Disk";

std::u16string VolumeLabel(EFI_FILE_PROTOCOL& root) {
  char16_t label[64] = {};
  // Holds back the last of the 64 characters, leaving 126 of 128 bytes, so that a zero still ends
  // the text.
  size_t size = sizeof label - sizeof *label;
  root.GetInfo(&root, &EFI_FILE_SYSTEM_VOLUME_LABEL::kGuid, &size, label);
  return std::u16string{Trim(label)};
}

BootableDisk Describe(const DevicePath& device, std::u16string_view label) {
  const bool on_usb = device.Contains(NodeKind::kUsb);
  const bool is_optical = device.Contains(NodeKind::kCdRom);
  // Optical comes before USB: a CD drive on USB is named "CD-ROM" but still has `on_usb` set. Both
  // paths start as the bare device, and a USB drive's `option_path` stays so.
  BootableDisk disk{is_optical ? kCdRom : on_usb ? kUsbDrive : kHardDisk, device, device, on_usb};
  if (!label.empty()) disk.description += FormatString(u" %s", label);
  disk.loader_path.AppendFile(kDefaultLoader);
  // An internal partition is named by its signature, so that it is found on any port.
  if (const auto partition = device.Find(NodeKind::kHardDrive); partition && !on_usb) {
    disk.option_path = DevicePath{}.Append(*partition).AppendFile(kDefaultLoader);
  }
  return disk;
}

}  // namespace

std::vector<BootableDisk> FindBootableDisks() {
  std::vector<BootableDisk> disks;
  for (const EFI_HANDLE handle : LocateHandles<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>()) {
    const auto device = DevicePath::OfHandle(handle);
    if (!device || !HandleHasProtocol(handle, EFI_BLOCK_IO_PROTOCOL::kGuid)) continue;
    const auto root = OpenRoot(handle);
    if (root && OpenFile(handle, kDefaultLoader))
      disks.push_back(Describe(*device, VolumeLabel(**root)));
  }
  return disks;
}

bool IsDiskDescription(std::u16string_view description) {
  return description.starts_with(kCdRom) || description.starts_with(kUsbDrive) ||
         description.starts_with(kHardDisk);
}

}  // namespace board

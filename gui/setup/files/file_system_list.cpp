#include "gui/setup/files/file_system_list.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/simple_file_system.h"

namespace setup {
namespace {

constexpr size_t kMaxLabelLength = 14;
constexpr size_t kUsualEntrySize = 288;
// A damaged directory can be endless; FAT allows no more entries than this.
constexpr size_t kMaxEntries = 65536;

// Optical drives do not count.
bool IsOnUsb(EFI_HANDLE volume) {
  const DevicePath path = DevicePath::OfHandle(volume).value_or(DevicePath{});
  bool on_usb = false;
  for (const DevicePathNode& node : path.Nodes()) {
    if (node.kind == NodeKind::kCdRom) return false;
    if (node.kind == NodeKind::kUsb) {
      on_usb = true;
    } else if (node.Type() == NodeType::kMessaging || node.Type() == NodeType::kEnd) {
      break;
    }
  }
  return on_usb;
}

std::optional<uint64_t> SizeInMebibytes(EFI_HANDLE volume) {
  const auto root = OpenRoot(volume);
  uint8_t record[SIZE_OF_EFI_FILE_SYSTEM_INFO + (kMaxLabelLength + 1) * sizeof(char16_t)] = {};
  size_t size = sizeof record;
  if (!root || Failed((*root)->GetInfo(root->get(), &EFI_FILE_SYSTEM_INFO::kGuid, &size, record))) {
    return std::nullopt;
  }
  return FromBytes<EFI_FILE_SYSTEM_INFO>(record).VolumeSize >> 20;
}

// Nothing at the end of the directory, or when it cannot be read any further.
std::optional<DirectoryEntry> ReadEntry(EFI_FILE_PROTOCOL& directory) {
  Bytes record(kUsualEntrySize);
  size_t size = record.size();
  EFI_STATUS status = directory.Read(&directory, &size, record.data());
  if (status == EFI_BUFFER_TOO_SMALL && size <= UINT16_MAX) {
    record.resize(size);
    status = directory.Read(&directory, &size, record.data());
  }
  if (Failed(status) || size < SIZE_OF_EFI_FILE_INFO || size > record.size()) return std::nullopt;

  const auto info = FromBytes<EFI_FILE_INFO>(record);
  const bool is_directory = info.Attribute & EFI_FILE_DIRECTORY;
  return DirectoryEntry{Ucs2FromBytes(ByteSpan{record}.first(size).subspan(SIZE_OF_EFI_FILE_INFO)),
                        is_directory, is_directory ? 0 : info.FileSize, info.ModificationTime};
}

}  // namespace

FileSystemList ScanFileSystems() {
  FileSystemList list;
  for (EFI_HANDLE handle : LocateHandles<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>()) {
    const std::u16string path = FormatString(u"fs%d:\\", list.volumes.size());
    const auto size = SizeInMebibytes(handle);
    list.volumes.push_back({handle, path, size ? FormatString(u"%s [%d MB]", path, *size) : path});
    if (!IsOnUsb(handle)) continue;
    const size_t position = list.usb_volumes.size();
    list.usb_volumes.push_back(
        {handle, path, size ? FormatString(u"fs%d:\\ [%s %d MB]", position, u"USB", *size) : path});
  }
  return list;
}

std::optional<size_t> ParseVolumeNumber(std::u16string_view path) {
  if (!path.starts_with(u"fs") || path.size() < 3 || !IsDigit(path[2])) return std::nullopt;
  return WideTextToInt(path.substr(2));
}

Result<FileHandle> FileSystemList::OpenVolumeFile(std::u16string_view path, uint64_t mode) const {
  const auto number = ParseVolumeNumber(path);
  const size_t name_start = path.find(u'\\');
  if (!number || *number >= volumes.size() || name_start == path.npos) return EFI_NOT_FOUND;
  return OpenFile(volumes[*number].handle, path.substr(name_start), mode);
}

Result<DirectoryListing> FileSystemList::ReadDirectory(
    std::u16string_view path, std::span<const std::u16string_view> patterns) const {
  // A file system need not accept a closing separator, except for its root.
  if (path.ends_with(u'\\') && !path.ends_with(u":\\")) path.remove_suffix(1);
  const auto directory = OpenVolumeFile(path, EFI_FILE_MODE_READ);
  if (!directory) return directory.Status();

  DirectoryListing listing;
  for (size_t count = 0; count < kMaxEntries; ++count) {
    auto entry = ReadEntry(**directory);
    if (!entry) break;
    const auto in_name = [&](std::u16string_view pattern) {
      return entry->name.find(pattern) != pattern.npos;
    };
    if (entry->is_directory ? entry->name != u"."
                            : std::any_of(patterns.begin(), patterns.end(), in_name)) {
      listing.push_back(std::move(*entry));
    }
  }
  return listing;
}

}  // namespace setup

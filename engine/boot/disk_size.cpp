#include "engine/boot/disk_size.h"

#include "platform/base/format.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/block_io.h"

namespace engine {
namespace {

constexpr uint32_t kUnknownBlockSize = 0xFFFF;
constexpr uint64_t kMegabyte = 1 << 20;

const EFI_BLOCK_IO_MEDIA* MediaOf(EFI_HANDLE handle) {
  const auto* block_io = HandleProtocol<EFI_BLOCK_IO_PROTOCOL>(handle);
  return block_io ? block_io->Media : nullptr;
}

}  // namespace

bool IsPartition(EFI_HANDLE handle) {
  const EFI_BLOCK_IO_MEDIA* media = MediaOf(handle);
  return media && media->LogicalPartition;
}

EFI_HANDLE FindWholeDiskHandle(EFI_HANDLE handle) {
  while (IsPartition(handle)) {
    const std::optional<DevicePath> path = DevicePath::OfHandle(handle);
    if (!path || path->Empty()) break;
    const auto parent = LocateDevicePath(EFI_BLOCK_IO_PROTOCOL::kGuid, path->Parent());
    if (!parent) break;
    handle = parent->handle;
  }
  return handle;
}

std::optional<std::u16string> GetDiskSizeText(const DevicePath& path) {
  const auto device = LocateDevicePath(EFI_BLOCK_IO_PROTOCOL::kGuid, path);
  if (!device) return std::nullopt;
  const EFI_BLOCK_IO_MEDIA* media = MediaOf(FindWholeDiskHandle(device->handle));
  if (!media || !media->MediaPresent || media->BlockSize == kUnknownBlockSize) return std::nullopt;
  return FormatString(u" (%dMB) ", media->BlockSize * (media->LastBlock + 1) / kMegabyte);
}

std::optional<std::u16string> FindDiskSizeText(const DevicePath& path) {
  for (const NodeKind kind :
       {NodeKind::kAtapi, NodeKind::kUsb, NodeKind::kSata, NodeKind::kLegacyDrive}) {
    if (path.Contains(kind)) return GetDiskSizeText(path);
  }
  return std::nullopt;
}

}  // namespace engine

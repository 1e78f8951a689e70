#include "engine/boot/boot_image.h"

#include "engine/boot/secure_boot_notice.h"
#include "engine/boot/short_paths.h"
#include "forms/driver_health/boot_device_repair.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/block_io.h"
#include "platform/uefi/protocols/simple_file_system.h"

namespace engine {
namespace {

Result<EFI_HANDLE> LoadOrReport(const DevicePath& path) {
  Result<EFI_HANDLE> image = LoadBootImage(path);
  ReportEfiBootFailure(image.Status());
  return image;
}

// Null unless the path means a whole file system.
EFI_HANDLE FileSystemNamedBy(const DevicePath& path) {
  if (EFI_HANDLE on_usb = FindUsbBootFileSystem(path)) return on_usb;
  const auto volume = LocateDevicePath(EFI_SIMPLE_FILE_SYSTEM_PROTOCOL::kGuid, path);
  return volume && volume->remaining.Empty() ? volume->handle : nullptr;
}

// A drive notices that its medium has been changed only when it is read.
void RefreshMedia(EFI_HANDLE handle) {
  auto* disk = HandleProtocol<EFI_BLOCK_IO_PROTOCOL>(handle);
  if (!disk) return;
  if (const Result<PoolBuffer> block = PoolBuffer::Allocate(disk->Media->BlockSize)) {
    disk->ReadBlocks(disk, disk->Media->MediaId, 0, block->Size(), block->Data());
  }
}

Result<EFI_HANDLE> LoadRemovableMediaFile(const DevicePath& path) {
  EFI_HANDLE file_system = FileSystemNamedBy(path);
  if (!file_system) return EFI_NOT_FOUND;
  const DevicePath file = BuildFilePathDevicePath(file_system, kRemovableMediaFile);
  RefreshMedia(file_system);
  return LoadOrReport(file);
}

}  // namespace

Result<EFI_HANDLE> LoadBootImage(const DevicePath& path) {
  EFI_HANDLE image = nullptr;
  const EFI_STATUS status =
      BootServices().LoadImage(/*boot_policy=*/true, DriverImage(), path.Get(), nullptr, 0, &image);
  if (Succeeded(status)) return image;
  // With this one error the image is in memory, although it may never be started.
  if (status == EFI_SECURITY_VIOLATION && image) BootServices().UnloadImage(image);
  return status;
}

Result<EFI_HANDLE> FindAndLoadBootImage(const DevicePath& path) {
  const std::optional<DevicePath> full = IsHardDrivePath(path) ? ExpandHardDrivePath(path) : path;
  if (!full) return EFI_NOT_FOUND;

  Result<EFI_HANDLE> image = LoadOrReport(*full);
  if (!image && Succeeded(forms::CheckBootDeviceHealth(*full))) image = LoadOrReport(*full);
  return image ? image : LoadRemovableMediaFile(*full);
}

}  // namespace engine

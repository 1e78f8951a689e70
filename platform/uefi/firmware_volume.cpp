#include "platform/uefi/firmware_volume.h"

#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/firmware_volume2.h"

Result<PoolBuffer> ReadFvRawSection(const EFI_GUID& file) {
  for (const EFI_HANDLE handle : LocateHandles<EFI_FIRMWARE_VOLUME2_PROTOCOL>()) {
    const auto* volume = HandleProtocol<EFI_FIRMWARE_VOLUME2_PROTOCOL>(handle);
    if (volume == nullptr) continue;
    void* data = nullptr;
    size_t size = 0;
    uint32_t authentication = 0;
    const EFI_STATUS status =
        volume->ReadSection(volume, &file, EFI_SECTION_RAW, 0, &data, &size, &authentication);
    if (Succeeded(status)) return PoolBuffer{data, size};
    if (status == EFI_BUFFER_TOO_SMALL) return status;
  }
  return EFI_NOT_FOUND;
}

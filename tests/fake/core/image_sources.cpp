#include "tests/fake/core/image_sources.h"

#include <utility>

#include "platform/base/text.h"
#include "platform/uefi/protocols/firmware_volume2.h"
#include "platform/uefi/protocols/load_file.h"
#include "platform/uefi/protocols/simple_file_system.h"
#include "platform/uefi/tables.h"

namespace fake {
namespace {

// Fills in the source's device and file, and gives the device's protocol.
template <typename Protocol>
Protocol* Locate(const DevicePath& path, ImageSource& source) {
  const auto located = LocateDevicePath(Protocol::kGuid, path);
  if (!located) return nullptr;
  source.device = located->handle;
  source.file = located->remaining;
  void* protocol = nullptr;
  BootServices().HandleProtocol(source.device, &Protocol::kGuid, &protocol);
  return static_cast<Protocol*>(protocol);
}

EFI_STATUS ReadFromFirmwareVolume(EFI_FIRMWARE_VOLUME2_PROTOCOL& volume, ImageSource& source) {
  const auto node = source.file.Find(NodeKind::kFirmwareFile);
  if (!node) return EFI_NOT_FOUND;
  const auto name = FromBytes<EFI_GUID>(node->payload);
  void* section = nullptr;
  size_t size = 0;
  uint32_t authentication = 0;
  RETURN_IF_FAILED(
      volume.ReadSection(&volume, &name, EFI_SECTION_PE32, 0, &section, &size, &authentication));
  source.bytes = ToVector(BytesAt(section, size));
  return BootServices().FreePool(section);
}

EFI_STATUS ReadWholeFile(EFI_FILE_PROTOCOL& file, Bytes& bytes) {
  uint64_t length = 0;
  RETURN_IF_FAILED(file.SetPosition(&file, kEndOfFilePosition));
  RETURN_IF_FAILED(file.GetPosition(&file, &length));
  RETURN_IF_FAILED(file.SetPosition(&file, 0));
  bytes.resize(length);
  return file.Read(&file, &length, bytes.data());
}

EFI_STATUS ReadFromFileSystem(EFI_SIMPLE_FILE_SYSTEM_PROTOCOL& volume, ImageSource& source) {
  EFI_FILE_PROTOCOL* file = nullptr;
  RETURN_IF_FAILED(volume.OpenVolume(&volume, &file));
  for (const DevicePathNode& node : source.file.Nodes()) {
    EFI_FILE_PROTOCOL* directory = file;
    const EFI_STATUS status =
        node.kind == NodeKind::kFilePath
            ? directory->Open(directory, &file, Ucs2FromBytes(node.payload).c_str(),
                              EFI_FILE_MODE_READ, 0)
            : EFI_NOT_FOUND;
    directory->Close(directory);
    RETURN_IF_FAILED(status);
  }
  const EFI_STATUS status = ReadWholeFile(*file, source.bytes);
  file->Close(file);
  return status;
}

EFI_STATUS ReadFromLoader(EFI_LOAD_FILE_PROTOCOL& loader, bool boot_policy, ImageSource& source) {
  size_t size = 0;
  const EFI_STATUS status =
      loader.LoadFile(&loader, source.file.Get(), boot_policy, &size, nullptr);
  if (status != EFI_BUFFER_TOO_SMALL) return EFI_NOT_FOUND;
  source.bytes.resize(size);
  return loader.LoadFile(&loader, source.file.Get(), boot_policy, &size, source.bytes.data());
}

}  // namespace

EFI_STATUS ReadImageSource(const DevicePath& path, bool boot_policy, ImageSource& source) {
  if (auto* volume = Locate<EFI_FIRMWARE_VOLUME2_PROTOCOL>(path, source)) {
    if (Succeeded(ReadFromFirmwareVolume(*volume, source))) return EFI_SUCCESS;
  }
  if (auto* volume = Locate<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>(path, source)) {
    if (Succeeded(ReadFromFileSystem(*volume, source))) return EFI_SUCCESS;
  }
  if (auto* loader = Locate<EFI_LOAD_FILE_PROTOCOL>(path, source)) {
    return ReadFromLoader(*loader, boot_policy, source);
  }
  return EFI_NOT_FOUND;
}

}  // namespace fake

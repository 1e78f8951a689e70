// One firmware volume, behind the firmware-volume protocol.
#pragma once

#include <vector>

#include "platform/uefi/device_path.h"
#include "platform/uefi/protocols/firmware_volume2.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"
#include "tests/fake/storage/firmware_file.h"

namespace fake {

// The protocol is bound to this object's address, so a volume must stay where it is while it is
// published.
class FirmwareVolume : public Device {
 public:
  FirmwareVolume(Machine& machine, std::vector<FirmwareFile> files = {});
  void PowerOn() override;

  // Replaces a file of the same name.
  void Add(FirmwareFile file);
  // Makes the file when there is none.
  void AddSection(const EFI_GUID& file, Section section);
  // Does nothing when no file has that name.
  void Remove(const EFI_GUID& file);

  const std::vector<FirmwareFile>& files() const { return files_; }
  EFI_HANDLE handle() const { return handle_; }
  // Does not check that the file exists. The volume's part of the path is set by PowerOn, which
  // has to come first.
  DevicePath PathOf(const EFI_GUID& file) const;

 private:
  EFI_STATUS ReadFile(const EFI_GUID* name, void** buffer, size_t* size, EFI_FV_FILETYPE* type,
                      uint32_t* attributes, uint32_t* authentication_status);
  EFI_STATUS ReadSection(const EFI_GUID* name, EFI_SECTION_TYPE type, size_t instance,
                         void** buffer, size_t* size, uint32_t* authentication_status);
  EFI_STATUS GetNextFile(void* key, EFI_FV_FILETYPE* type, EFI_GUID* name, uint32_t* attributes,
                         size_t* size);

  // The pointer leads into files_ and may dangle once the list changes. Null when there is no such
  // file.
  FirmwareFile* Find(const EFI_GUID& name);
  EFI_STATUS Deliver(ByteSpan data, void** buffer, size_t* size);

  Interface<EFI_FIRMWARE_VOLUME2_PROTOCOL> protocol_{this};
  // GetNextFile reports files in this order, and its keys are indexes into it.
  std::vector<FirmwareFile> files_;
  DevicePath path_;
  EFI_HANDLE handle_ = nullptr;
};

}  // namespace fake

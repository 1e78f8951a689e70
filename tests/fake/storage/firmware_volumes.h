// The machine's firmware volumes, and the dispatcher that starts the drivers in them.
#pragma once

#include <list>
#include <set>

#include "platform/uefi/protocols/dxe_services.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"
#include "tests/fake/storage/firmware_volume.h"

namespace fake {

class FirmwareVolumes : public Device, public Service<FirmwareVolumes> {
 public:
  explicit FirmwareVolumes(Machine& machine) : Device{machine}, main_{machine} {}
  void PowerOn() override;

  // The volume in the machine's flash memory. It starts out empty and keeps its files.
  FirmwareVolume& main() { return main_; }
  // Adds the files of a volume image, such as the built board.fv, to the main volume.
  void Flash(ByteSpan image);

  // Loads and starts each driver file once, when its dependencies are met.
  EFI_STATUS Dispatch();

 private:
  EFI_STATUS ProcessFirmwareVolume(const void* image, size_t size, EFI_HANDLE* handle);
  bool DispatchOneFrom(const FirmwareVolume& volume);
  bool DependenciesMet(const FirmwareFile& file) const;

  EFI_DXE_SERVICES services_{};
  FirmwareVolume main_;
  std::list<FirmwareVolume> published_;
  std::set<EFI_GUID> dispatched_;
};

}  // namespace fake

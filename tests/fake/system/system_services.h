// The services that belong to no larger topic: configuration tables, watchdog, checksums and reset.
#pragma once

#include <vector>

#include "platform/uefi/tables.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"

namespace fake {

class SystemServices : public Device, public Service<SystemServices> {
 public:
  using Device::Device;
  void PowerOn() override;

  // 0 when disarmed. It is only recorded, and never fires.
  size_t watchdog_seconds() const { return watchdog_seconds_; }

  // A null table removes the entry.
  EFI_STATUS InstallConfigurationTable(const EFI_GUID* guid, void* table);

 private:
  EFI_STATUS SetWatchdogTimer(size_t seconds, uint64_t code, size_t size, const char16_t* data);
  EFI_STATUS GetNextMonotonicCount(uint64_t* count);
  EFI_STATUS CalculateCrc32(const void* data, size_t size, uint32_t* crc);
  void CopyMem(void* to, const void* from, size_t size);
  void SetMem(void* buffer, size_t size, uint8_t value);
  void ResetSystem(EFI_RESET_TYPE type, EFI_STATUS status, size_t size, const void* data);

  std::vector<EFI_CONFIGURATION_TABLE> tables_;
  size_t watchdog_seconds_ = 0;
  uint64_t monotonic_count_ = 0;
};

}  // namespace fake

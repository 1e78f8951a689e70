#include "tests/fake/system/system_services.h"

#include <zlib.h>

#include <cstring>

#include "tests/fake/machine.h"

namespace fake {

void SystemServices::PowerOn() {
  constexpr size_t kBootWatchdogSeconds = 300;
  watchdog_seconds_ = kBootWatchdogSeconds;
  tables_.clear();
  EFI_BOOT_SERVICES& services = machine().boot_services();
  Bind<&SystemServices::InstallConfigurationTable>(services.InstallConfigurationTable);
  Bind<&SystemServices::SetWatchdogTimer>(services.SetWatchdogTimer);
  Bind<&SystemServices::GetNextMonotonicCount>(services.GetNextMonotonicCount);
  Bind<&SystemServices::CalculateCrc32>(services.CalculateCrc32);
  Bind<&SystemServices::CopyMem>(services.CopyMem);
  Bind<&SystemServices::SetMem>(services.SetMem);
  Bind<&SystemServices::ResetSystem>(machine().runtime_services().ResetSystem);
}

EFI_STATUS SystemServices::InstallConfigurationTable(const EFI_GUID* guid, void* table) {
  if (!guid) return EFI_INVALID_PARAMETER;
  const EFI_GUID name = *guid;
  const size_t removed = std::erase_if(
      tables_, [&](const EFI_CONFIGURATION_TABLE& entry) { return entry.VendorGuid == name; });
  if (!table && removed == 0) return EFI_NOT_FOUND;
  if (table) tables_.push_back({name, table});
  machine().system_table().ConfigurationTable = tables_.data();
  machine().system_table().NumberOfTableEntries = tables_.size();
  machine().events().SignalGroup(name);
  return EFI_SUCCESS;
}

EFI_STATUS SystemServices::SetWatchdogTimer(size_t seconds, uint64_t, size_t, const char16_t*) {
  watchdog_seconds_ = seconds;
  return EFI_SUCCESS;
}

EFI_STATUS SystemServices::GetNextMonotonicCount(uint64_t* count) {
  if (!count) return EFI_INVALID_PARAMETER;
  *count = ++monotonic_count_;
  return EFI_SUCCESS;
}

EFI_STATUS SystemServices::CalculateCrc32(const void* data, size_t size, uint32_t* crc) {
  if (!data || size == 0 || !crc) return EFI_INVALID_PARAMETER;
  *crc = static_cast<uint32_t>(crc32_z(0, static_cast<const Bytef*>(data), size));
  return EFI_SUCCESS;
}

void SystemServices::CopyMem(void* to, const void* from, size_t size) {
  if (size != 0) std::memmove(to, from, size);
}

void SystemServices::SetMem(void* buffer, size_t size, uint8_t value) {
  if (size != 0) std::memset(buffer, value, size);
}

void SystemServices::ResetSystem(EFI_RESET_TYPE type, EFI_STATUS, size_t, const void*) {
  machine().RequestReset({.type = type});
}

}  // namespace fake

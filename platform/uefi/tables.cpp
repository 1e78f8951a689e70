#include "platform/uefi/tables.h"

#include <span>

namespace {

// Instances are allocated through this table, so it cannot live in one.
constinit EFI_SYSTEM_TABLE* attached_table = nullptr;
constinit EFI_HANDLE driver_image = nullptr;

}  // namespace

void AttachFirmware(EFI_SYSTEM_TABLE* system_table) {
  attached_table = system_table;
  driver_image = nullptr;
}

EFI_SYSTEM_TABLE& SystemTable() { return *attached_table; }

EFI_HANDLE DriverImage() { return driver_image; }

void SetDriverImage(EFI_HANDLE image) { driver_image = image; }

void* GetConfigurationTable(const EFI_GUID& guid) {
  const EFI_SYSTEM_TABLE& system = SystemTable();
  for (const auto& entry : std::span{system.ConfigurationTable, system.NumberOfTableEntries}) {
    if (entry.VendorGuid == guid) return entry.VendorTable;
  }
  return nullptr;
}

void UpdateTableChecksum(EFI_TABLE_HEADER& header) {
  header.CRC32 = 0;
  header.CRC32 = Crc32({reinterpret_cast<const uint8_t*>(&header), header.HeaderSize});
}

uint32_t Crc32(ByteSpan bytes) {
  uint32_t crc = 0;
  BootServices().CalculateCrc32(bytes.data(), bytes.size(), &crc);
  return crc;
}

// Keeps the ACPI tables that are installed.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/uefi/protocols/acpi_table.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"

namespace fake {

class AcpiTables : public Device {
 public:
  using Device::Device;
  void PowerOn() override;

  // The oldest table with a signature such as "BGRT".
  std::optional<Bytes> Find(std::string_view signature) const;
  size_t count() const { return tables_.size(); }

 private:
  EFI_STATUS InstallAcpiTable(const void* table, size_t size, size_t* key);
  EFI_STATUS UninstallAcpiTable(size_t key);

  Interface<EFI_ACPI_TABLE_PROTOCOL> protocol_{this};
  std::map<size_t, Bytes> tables_;
  size_t last_key_ = 0;
};

}  // namespace fake

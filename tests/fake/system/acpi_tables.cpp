#include "tests/fake/system/acpi_tables.h"

#include "tests/fake/machine.h"

namespace fake {

void AcpiTables::PowerOn() {
  tables_.clear();
  protocol_.Bind<&AcpiTables::InstallAcpiTable>(protocol_.InstallAcpiTable);
  protocol_.Bind<&AcpiTables::UninstallAcpiTable>(protocol_.UninstallAcpiTable);
  machine().handles().Install(protocol_.get());
}

std::optional<Bytes> AcpiTables::Find(std::string_view signature) const {
  for (const auto& [key, table] : tables_) {
    const auto header = FromBytes<EFI_ACPI_DESCRIPTION_HEADER>(table);
    if (SameBytes(BytesOf(header.Signature), BytesOfElements(signature))) return table;
  }
  return std::nullopt;
}

EFI_STATUS AcpiTables::InstallAcpiTable(const void* table, size_t size, size_t* key) {
  if (!table || !key || size < sizeof(EFI_ACPI_DESCRIPTION_HEADER)) return EFI_INVALID_PARAMETER;
  Bytes copy = ToVector(BytesAt(table, size));
  if (FromBytes<EFI_ACPI_DESCRIPTION_HEADER>(copy).Length != size) return EFI_INVALID_PARAMETER;
  copy[offsetof(EFI_ACPI_DESCRIPTION_HEADER, Checksum)] -= SumBytes(copy);
  *key = ++last_key_;
  tables_.emplace(*key, std::move(copy));
  return EFI_SUCCESS;
}

EFI_STATUS AcpiTables::UninstallAcpiTable(size_t key) {
  return tables_.erase(key) != 0 ? EFI_SUCCESS : EFI_NOT_FOUND;
}

}  // namespace fake

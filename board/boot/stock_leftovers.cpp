#include "board/boot/stock_leftovers.h"

#include "board/boot/stored_options.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/acpi_sdt.h"
#include "platform/variables/global_variables.h"

namespace board {
namespace {

constexpr uint32_t kCategoryApplication = 0x100;

// Its number is whichever was free, so it is known by its looks.
bool IsStockMenu(const LoadOption& option) {
  return option.IsHidden() && (option.attributes & kCategoryApplication) != 0 &&
         option.path.Contains(NodeKind::kFirmwareFile);
}

// At each start the stock firmware stores its keys again unless it finds them somewhere, and it
// takes a key with this platform's longer header for a free place. So its own are kept, out of the
// way. They do nothing while their option is missing.
void ParkHotKeys(const std::vector<Bytes>& keys) {
  uint16_t place = UINT16_MAX;
  for (const Bytes& key : keys) {
    while (VariableExists({OptionVariableName(u"Key", place), kGlobalVariableGuid})) --place;
    WriteVariable({OptionVariableName(u"Key", place), kGlobalVariableGuid}, kStoredRuntime, key);
  }
}

}  // namespace

void RemoveStockOptions() {
  for (const uint16_t number : BootOptionNumbers()) {
    const auto option = ReadBootOption(number);
    if (!option || !IsStockMenu(*option)) continue;
    const std::vector<Bytes> keys = TakeHotKeysOf(number);
    DeleteBootOption(number);
    ParkHotKeys(keys);
  }
}

void RemoveStockLogoTable() {
  const auto* list = LocateProtocol<EFI_ACPI_SDT_PROTOCOL>();
  auto* tables = LocateProtocol<EFI_ACPI_TABLE_PROTOCOL>();
  if (!list || !tables) return;
  EFI_ACPI_DESCRIPTION_HEADER* table = nullptr;
  uint32_t version = 0;
  size_t key = 0;
  for (size_t index = 0; Succeeded(list->GetAcpiTable(index, &table, &version, &key)); ++index) {
    if (std::string_view{table->Signature, sizeof table->Signature} != "BGRT") continue;
    tables->UninstallAcpiTable(tables, key);
    return;
  }
}

}  // namespace board

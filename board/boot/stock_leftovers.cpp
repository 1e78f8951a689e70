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

// The stock firmware writes its keys with a header of 10 bytes; this platform's have 12.
constexpr size_t kStockKeyHeaderSize = 10;
constexpr uint16_t kTopPlace = UINT16_MAX;

std::u16string KeyName(uint16_t place) { return OptionVariableName(u"Key", place); }

bool IsStockKey(ByteSpan key) {
  const size_t key_count = FromBytes<uint32_t>(key) >> 30;
  return key.size() == kStockKeyHeaderSize + key_count * sizeof(uint32_t);
}

// The places from the top down that hold keys of the stock firmware's, without a gap.
std::vector<uint16_t> ParkedPlaces() {
  std::vector<uint16_t> places;
  for (uint16_t place = kTopPlace; place != 0; --place) {
    const auto key = ReadVariableAlloc({KeyName(place), kGlobalVariableGuid});
    if (!key || !IsStockKey(*key)) break;
    places.push_back(place);
  }
  return places;
}

bool NamesAnOption(ByteSpan key) {
  const std::optional<uint16_t> number = HotKeyOption(key);
  return number && VariableExists({OptionVariableName(u"Boot", *number), kGlobalVariableGuid});
}

// At each start the stock firmware stores its keys again unless it finds them somewhere, and it
// takes a key with this platform's longer header for a free place. So its own are kept, out of the
// way, at the top places. They do nothing while their option is missing. Those parked before go:
// they name the number that its menu had then, which one of the user's options may have taken.
// When the menu brought none, the parked ones stay, but none that names an option.
void ParkHotKeys(const std::vector<uint16_t>& parked, std::vector<Bytes> keys) {
  const bool keep_parked = keys.empty();
  for (const uint16_t place : parked) {
    const auto key = ReadVariableAlloc({KeyName(place), kGlobalVariableGuid});
    if (keep_parked && key && !NamesAnOption(*key)) keys.push_back(*key);
    DeleteVariable({KeyName(place), kGlobalVariableGuid});
  }
  uint16_t place = kTopPlace;
  for (const Bytes& key : keys) {
    while (VariableExists({KeyName(place), kGlobalVariableGuid})) --place;
    WriteVariable({KeyName(place), kGlobalVariableGuid}, kStoredRuntime, key);
  }
}

}  // namespace

void RemoveStockOptions() {
  const std::vector<uint16_t> parked = ParkedPlaces();
  std::vector<Bytes> keys;
  for (const uint16_t number : BootOptionNumbers()) {
    const auto option = ReadBootOption(number);
    if (!option || !IsStockMenu(*option)) continue;
    for (Bytes& key : TakeHotKeysOf(number)) keys.push_back(std::move(key));
    DeleteBootOption(number);
  }
  ParkHotKeys(parked, std::move(keys));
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

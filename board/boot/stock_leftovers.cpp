#include "board/boot/stock_leftovers.h"

#include <algorithm>
#include <iterator>

#include "board/boot/parked_keys.h"
#include "board/boot/stored_options.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/acpi_sdt.h"
#include "platform/uefi/tables.h"
#include "platform/variables/global_variables.h"

namespace board {
namespace {

constexpr uint32_t kCategoryApplication = 0x100;
constexpr uint16_t kTopPlace = UINT16_MAX;

// Its number is whichever was free, so it is known by its looks.
bool IsStockMenu(const LoadOption& option) {
  return option.IsHidden() && (option.attributes & kCategoryApplication) != 0 &&
         option.path.Contains(NodeKind::kFirmwareFile);
}

struct StockMenu {
  uint16_t number;
  uint32_t crc;  // What its hot keys hold, wherever it is.
};

std::vector<StockMenu> FindStockMenus() {
  std::vector<StockMenu> menus;
  for (const uint16_t number : BootOptionNumbers()) {
    const auto bytes =
        ReadVariableAlloc({OptionVariableName(u"Boot", number), kGlobalVariableGuid});
    if (!bytes) continue;
    const auto option = ParseLoadOption(*bytes);
    if (option && IsStockMenu(*option)) menus.push_back({number, Crc32(*bytes)});
  }
  return menus;
}

bool KeyExists(uint16_t place) {
  return VariableExists({OptionVariableName(u"Key", place), kGlobalVariableGuid});
}
EFI_STATUS WriteKey(uint16_t place, ByteSpan key) {
  return WriteVariable({OptionVariableName(u"Key", place), kGlobalVariableGuid}, kStoredRuntime,
                       key);
}
void DeleteKey(uint16_t place) {
  DeleteVariable({OptionVariableName(u"Key", place), kGlobalVariableGuid});
}

template <typename List, typename Item>
bool Holds(const List& list, const Item& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

bool Binds(const StockMenu& menu, ByteSpan key) {
  const auto binding = ParseHotKeyBinding(key);
  return binding && binding->boot_option == menu.number && binding->boot_option_crc == menu.crc;
}

bool NamesAnOption(ByteSpan key) {
  const std::optional<uint16_t> number = HotKeyOption(key);
  return number && VariableExists({OptionVariableName(u"Boot", *number), kGlobalVariableGuid});
}

// The keys that the stock firmware wants to find for its menu now, each once, those that are
// parked already first.
std::vector<StoredHotKey> CurrentStockKeys(const std::vector<StockMenu>& menus,
                                           const std::vector<StoredHotKey>& keys,
                                           const std::vector<StoredHotKey>& parked) {
  std::vector<StoredHotKey> current;
  const auto take = [&](const StoredHotKey& key) {
    const bool bound = std::any_of(menus.begin(), menus.end(),
                                   [&](const StockMenu& menu) { return Binds(menu, key.bytes); });
    const bool twice = std::any_of(current.begin(), current.end(), [&](const StoredHotKey& other) {
      return other.bytes == key.bytes;
    });
    if (bound && !twice) current.push_back(key);
  };
  for (const StoredHotKey& key : keys) {
    if (Holds(parked, key)) take(key);
  }
  for (const StoredHotKey& key : keys) take(key);
  return current;
}

// At each start the stock firmware stores its menu's keys again unless it finds them somewhere,
// and it takes a key with this platform's longer header for a free place. So its own are kept out
// of the way, at the top places that no other key holds, and do nothing while their option is
// missing. A key is the board's to move only when it binds the stock menu, or when it is still
// byte for byte what the board parked there: any other, in either layout and at any place, is the
// user's and stays as it is. Those parked before the menu moved to another number go, since one
// of the user's options may have taken the old one; when the menu brought none, the parked ones
// stay, but none that names an option.
void ParkHotKeys(const std::vector<StockMenu>& menus) {
  const std::vector<StoredHotKey> keys = ReadHotKeys();
  const std::vector<StoredHotKey> parked = ReadParkedKeys();
  const std::vector<StoredHotKey> current = CurrentStockKeys(menus, keys, parked);
  // Besides those, the same keys for an option with the same bytes as its menu, only under
  // another number, are what the stock firmware stored while its menu had that number.
  const auto is_ours = [&](const StoredHotKey& key) {
    return Holds(parked, key) ||
           std::any_of(current.begin(), current.end(), [&](const StoredHotKey& stock) {
             return DifferAtMostInOption(key.bytes, stock.bytes);
           });
  };

  std::vector<StoredHotKey> kept = current;
  if (kept.empty()) {
    std::copy_if(keys.begin(), keys.end(), std::back_inserter(kept), [&](const StoredHotKey& key) {
      return Holds(parked, key) && !NamesAnOption(key.bytes);
    });
  }
  for (const StoredHotKey& key : keys) {
    if (is_ours(key) && !Holds(kept, key)) DeleteKey(key.place);
  }

  std::vector<StoredHotKey> now_parked;
  uint16_t place = kTopPlace;
  for (const StoredHotKey& key : kept) {
    if (Holds(parked, key)) {
      now_parked.push_back(key);
      continue;
    }
    while (place > key.place && KeyExists(place)) --place;
    if (place <= key.place) continue;
    if (Failed(WriteKey(place, key.bytes))) continue;
    DeleteKey(key.place);
    now_parked.push_back({place, key.bytes});
  }
  WriteParkedKeys(now_parked);
}

}  // namespace

void RemoveStockOptions() {
  const std::vector<StockMenu> menus = FindStockMenus();
  for (const StockMenu& menu : menus) RemoveBootOption(menu.number);
  ParkHotKeys(menus);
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

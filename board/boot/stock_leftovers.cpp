#include "board/boot/stock_leftovers.h"

#include <algorithm>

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
// missing. A key is the board's to move only when it binds the stock menu, or when it is such a
// key but for the number of the option: the stock firmware stored it while its menu had that
// number, which one of the user's options may have taken since. Any other, in either layout and at
// any place, is the user's and stays as it is. The record only says which of those keys are parked
// already, to stay where they are: it may have been written by someone else, so it never makes a
// key the board's, and while the menu is missing no key is.
void ParkHotKeys(const std::vector<StockMenu>& menus) {
  const std::vector<StoredHotKey> keys = ReadHotKeys();
  std::vector<StoredHotKey> parked = ReadParkedKeys();
  std::erase_if(parked, [&](const StoredHotKey& key) {
    return std::none_of(menus.begin(), menus.end(),
                        [&](const StockMenu& menu) { return Binds(menu, key.bytes); });
  });
  const std::vector<StoredHotKey> kept = CurrentStockKeys(menus, keys, parked);
  for (const StoredHotKey& key : keys) {
    const bool stock = std::any_of(kept.begin(), kept.end(), [&](const StoredHotKey& current) {
      return DifferAtMostInOption(key.bytes, current.bytes);
    });
    if (stock && !Holds(kept, key)) DeleteKey(key.place);
  }

  // One that is as high as it can go already, or cannot be moved, is parked where it is.
  std::vector<StoredHotKey> now_parked;
  uint16_t place = kTopPlace;
  for (const StoredHotKey& key : kept) {
    if (!Holds(parked, key)) {
      while (place > key.place && KeyExists(place)) --place;
      if (place > key.place && Succeeded(WriteKey(place, key.bytes))) {
        DeleteKey(key.place);
        now_parked.push_back({place, key.bytes});
        continue;
      }
    }
    now_parked.push_back(key);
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

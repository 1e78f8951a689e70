// The stock menu's hot keys, which the board keeps out of the way, beside the user's own.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "board/board.h"
#include "board/boot/stored_options.h"
#include "board/variables.h"
#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"
#include "platform/protocols/vendor_key.h"
#include "platform/uefi/load_option.h"
#include "platform/uefi/protocols/console_control.h"
#include "platform/uefi/protocols/simple_text_input.h"
#include "platform/uefi/tables.h"
#include "platform/variables/global_variables.h"
#include "tests/fake/core/paths.h"
#include "tests/fake/machine.h"
#include "tests/support/printers.h"

namespace board {
namespace {

constexpr uint32_t kOneKey = 1u << 30;

VariableId Id(std::u16string_view name) { return {name, kGlobalVariableGuid}; }
std::u16string KeyName(uint16_t place) { return OptionVariableName(u"Key", place); }
std::u16string BootName(uint16_t number) { return OptionVariableName(u"Boot", number); }

uint32_t Crc32(ByteSpan bytes) {
  uint32_t crc = 0;
  BootServices().CalculateCrc32(bytes.data(), bytes.size(), &crc);
  return crc;
}

uint32_t CrcOfOption(uint16_t number) {
  return Crc32(ReadVariableAlloc(Id(BootName(number))).ValueOr({}));
}

// Its menu has the same bytes under every number.
LoadOption StockMenu() {
  const DevicePath menu = DevicePath{}.Append(NodeKind::kFirmwareFile, BytesOf(kBoardGuid));
  return {.attributes = 0x109, .description = u"Stock menu", .path = menu};
}

// The keys follow a header of 10 bytes in the UEFI standard's layout, and of 12 in this
// platform's.
enum class Layout { kStandard, kPlatform };

Bytes HotKey(Layout layout, uint16_t option, uint32_t crc, uint16_t scan_code) {
  ByteWriter key;
  key.U32(kOneKey).U32(crc).U16(option);
  if (layout == Layout::kPlatform) key.U16(0);
  return key.U16(scan_code).U16(0).Take();
}

// What the stock firmware writes: one key for its menu under that number, in the standard's layout.
Bytes StockKey(uint16_t menu, uint16_t scan_code) {
  return HotKey(Layout::kStandard, menu, Crc32(SerializeLoadOption(StockMenu())), scan_code);
}

using Keys = std::map<uint16_t, Bytes>;

Keys StoredKeys() {
  Keys keys;
  for (const StoredHotKey& key : ReadHotKeys()) keys[key.place] = key.bytes;
  return keys;
}

// What the stock firmware does before the board starts: it makes its menu under the lowest free
// number, and stores each of its keys for it at the lowest free place unless it finds that key.
uint16_t StartStockFirmware(fake::Machine& machine) {
  uint16_t menu = 0;
  while (VariableExists(Id(BootName(menu)))) ++menu;
  WriteBootOption(menu, StockMenu());
  const Keys stored = StoredKeys();
  for (const uint16_t scan_code : {SCAN_F2, SCAN_ESC}) {
    const Bytes key = StockKey(menu, scan_code);
    if (std::any_of(stored.begin(), stored.end(),
                    [&](const auto& at) { return at.second == key; })) {
      continue;
    }
    uint16_t place = 0;
    while (VariableExists(Id(KeyName(place)))) ++place;
    machine.variables().Set(Id(KeyName(place)), key);
  }
  return menu;
}

class StockHotKeysTest : public testing::Test {
 protected:
  // Gives the number that the stock firmware has given its menu, if it has made one.
  std::optional<uint16_t> Start(bool with_stock_menu = true) {
    machine.PowerCycle();
    std::optional<uint16_t> menu;
    if (with_stock_menu) menu = StartStockFirmware(machine);
    PowerOn(machine.image(), [] {});
    if (menu) EXPECT_FALSE(VariableExists(Id(BootName(*menu))));
    return menu;
  }

  fake::Machine machine{
      {.without = {VendorKeyProtocol::kGuid, EFI_CONSOLE_CONTROL_PROTOCOL::kGuid}}};
};

// The `Key####` variables, with the option that each names.
std::map<std::string, uint16_t> HotKeys() {
  std::map<std::string, uint16_t> keys;
  for (const StoredHotKey& key : ReadHotKeys()) {
    keys[Utf8(KeyName(key.place))] = HotKeyOption(key.bytes).value_or(0xDEAD);
  }
  return keys;
}

TEST_F(StockHotKeysTest, TheStockMenusKeysAreParkedAsOnePairThatStartsNoOptionOfTheUsers) {
  const auto key = [](std::u16string_view name) { return VariableId{name, kGlobalVariableGuid}; };
  const auto stock_menu_at = [](uint16_t number) { WriteBootOption(number, StockMenu()); };
  const Bytes users_key =
      ByteWriter{}.U32(1u << 30).U32(0).U16(0).U16(0).U16(SCAN_F3).U16(0).Take();
  WriteBootOption(0, {.description = u"The user's", .path = fake::UsbPath(3)});
  WriteBootOrder({0});
  // Its menu's number was taken, so the stock firmware put the menu elsewhere and its keys anew.
  stock_menu_at(2);
  machine.variables().Set(key(u"Key0000"), StockKey(2, SCAN_F2));
  machine.variables().Set(key(u"Key0001"), StockKey(2, SCAN_ESC));
  // Parked at earlier starts, while the menu had other numbers.
  machine.variables().Set(key(u"KeyFFFF"), StockKey(0, SCAN_F2));
  machine.variables().Set(key(u"KeyFFFE"), StockKey(0, SCAN_ESC));
  machine.variables().Set(key(u"KeyFFFD"), StockKey(3, SCAN_F2));
  machine.variables().Set(key(u"KeyFFFC"), StockKey(3, SCAN_ESC));
  machine.variables().Set(key(u"Key0005"), users_key);
  machine.variables().Set(key(u"KeyFFFB"), users_key);
  const std::map<std::string, uint16_t> parked{
      {"Key0005", 0}, {"KeyFFFB", 0}, {"KeyFFFE", 2}, {"KeyFFFF", 2}};

  PowerOn(machine.image(), [] {});
  EXPECT_EQ(HotKeys(), parked);
  EXPECT_EQ(machine.variables().Get(key(u"KeyFFFF")), StockKey(2, SCAN_F2));
  EXPECT_EQ(machine.variables().Get(key(u"KeyFFFE")), StockKey(2, SCAN_ESC));
  EXPECT_EQ(ReadBootOrder(), (OptionOrder{0}));

  // The next start finds the menu where it was and its keys parked.
  machine.PowerCycle();
  stock_menu_at(2);
  PowerOn(machine.image(), [] {});
  EXPECT_EQ(HotKeys(), parked);

  // An option of the user's takes the menu's number. Without the menu the parked keys stay, doing
  // nothing, and the next start with it parks its keys in their place.
  machine.PowerCycle();
  WriteBootOption(2, {.description = u"The user's too", .path = fake::UsbPath(4)});
  PowerOn(machine.image(), [] {});
  EXPECT_EQ(HotKeys(), parked);
  machine.PowerCycle();
  EXPECT_EQ(StartStockFirmware(machine), 1);
  PowerOn(machine.image(), [] {});
  EXPECT_EQ(HotKeys(), (std::map<std::string, uint16_t>{
                           {"Key0005", 0}, {"KeyFFFB", 0}, {"KeyFFFE", 1}, {"KeyFFFF", 1}}));
}

// Beside keys of the user's at the bottom and at the top places, in either layout: a tool of the
// operating system writes the standard's.
class BesideUsersKeysTest : public StockHotKeysTest, public testing::WithParamInterface<Layout> {
 protected:
  void SetUp() override {
    WriteBootOption(kUsers, {.description = u"The user's", .path = fake::UsbPath(3)});
    WriteBootOrder({kUsers});
    const uint32_t crc = CrcOfOption(kUsers);
    users_ = {{0x0000, HotKey(GetParam(), kUsers, crc, SCAN_F11)},
              {0xFFFE, HotKey(GetParam(), kUsers, crc, SCAN_F10)},
              {0xFFFF, HotKey(GetParam(), kUsers, crc, SCAN_F9)},
              // Left from an option whose number the stock menu has taken since.
              {0x0100, HotKey(GetParam(), 0, crc + 1, SCAN_F8)}};
    for (const auto& [place, key] : users_) machine.variables().Set(Id(KeyName(place)), key);
  }

  Keys With(const Keys& parked) const {
    Keys keys = users_;
    keys.insert(parked.begin(), parked.end());
    return keys;
  }

  static Keys Parked(uint16_t menu, uint16_t f2_place, uint16_t esc_place) {
    return {{f2_place, StockKey(menu, SCAN_F2)}, {esc_place, StockKey(menu, SCAN_ESC)}};
  }

  // The board's record: place, size and value of each key.
  static Bytes Record(const Keys& keys) {
    ByteWriter record;
    for (const auto& [place, key] : keys) {
      record.U16(place).U16(static_cast<uint16_t>(key.size())).Append(key);
    }
    return record.Take();
  }
  Keys Recorded() {
    const Bytes record = machine.variables().Get(kParkedKeysVariable).value_or(Bytes{});
    Keys keys;
    ByteReader in{record};
    while (in.Ok() && !in.AtEnd()) {
      const uint16_t place = in.U16();
      keys[place] = ToVector(in.Bytes(in.U16()));
    }
    return keys;
  }

  static constexpr uint16_t kUsers = 1;
  Keys users_;
};

INSTANTIATE_TEST_SUITE_P(Layouts, BesideUsersKeysTest,
                         testing::Values(Layout::kStandard, Layout::kPlatform),
                         [](const testing::TestParamInfo<Layout>& info) {
                           return info.param == Layout::kStandard ? "Standard" : "Platform";
                         });

TEST_P(BesideUsersKeysTest, StockKeysAreParkedOnceAtFreePlacesWithTheMenuAndWithout) {
  const Keys parked = Parked(0, 0xFFFD, 0xFFFC);
  for (const bool with_stock_menu : {true, true, false, true}) {
    EXPECT_EQ(Start(with_stock_menu).value_or(0), 0);
    EXPECT_EQ(StoredKeys(), With(parked));
  }

  // A tool takes a parked place for a key of its own. The board leaves it to the tool, also when
  // the stock firmware, missing its key, stores that anew.
  users_[0xFFFD] = HotKey(Layout::kStandard, kUsers, CrcOfOption(kUsers), SCAN_F12);
  machine.variables().Set(Id(KeyName(0xFFFD)), users_[0xFFFD]);
  Start(false);
  EXPECT_EQ(StoredKeys(), With({{0xFFFC, StockKey(0, SCAN_ESC)}}));
  Start();
  EXPECT_EQ(StoredKeys(), With(Parked(0, 0xFFFB, 0xFFFC)));
}

TEST_P(BesideUsersKeysTest, StockKeysFollowTheMenuAndNeverStartAnOptionOfTheUsers) {
  Start();
  EXPECT_EQ(StoredKeys(), With(Parked(0, 0xFFFD, 0xFFFC)));

  // The user's option takes the menu's number, so the stock firmware puts its menu elsewhere and
  // stores its keys anew for it.
  WriteBootOption(0, {.description = u"The user's too", .path = fake::UsbPath(4)});
  const uint16_t menu = Start().value();
  ASSERT_NE(menu, 0);
  EXPECT_EQ(StoredKeys(), With(Parked(menu, 0xFFFD, 0xFFFC)));
  EXPECT_EQ(ReadBootOrder(), (OptionOrder{kUsers}));

  // Without the menu nothing tells its keys, so the parked ones stay, doing nothing: they hold the
  // menu's CRC, not that of the user's option that took its number. The next start with the menu
  // parks its keys in their place.
  WriteBootOption(menu, {.description = u"The user's as well", .path = fake::UsbPath(5)});
  Start(false);
  EXPECT_EQ(StoredKeys(), With(Parked(menu, 0xFFFD, 0xFFFC)));
  const uint16_t moved = Start().value();
  EXPECT_EQ(StoredKeys(), With(Parked(moved, 0xFFFD, 0xFFFC)));
}

// Whatever record the board finds, none makes a key the board's: not a damaged one, nor one that
// names the user's keys, written with the board's attributes by a tool before the operating
// system, or with runtime access by the operating system where the board's was missing. Each
// start with the menu records the pair that the board has parked.
TEST_P(BesideUsersKeysTest, NoRecordMakesAKeyTheBoardsAndEachStartRecordsWhatIsParked) {
  const Keys parked = Parked(0, 0xFFFD, 0xFFFC);
  Start();
  ASSERT_EQ(StoredKeys(), With(parked));

  const auto naming = [&](std::initializer_list<uint16_t> places) {
    Keys named;
    for (const uint16_t place : places) named[place] = users_.at(place);
    return Record(named);
  };
  Bytes cut_short = Record({{0xFFFD, StockKey(0, SCAN_F2)}});
  cut_short.push_back(0xFD);
  Bytes too_long = Record({{0xFFFD, StockKey(0, SCAN_F2)}});
  too_long[2] = 0xFF;
  const std::pair<const char*, std::optional<Bytes>> records[] = {
      {"missing", std::nullopt},
      {"empty", Bytes{}},
      {"cut short", cut_short},
      {"too long", too_long},
      {"as before the user's keys took the top places",
       Record({{0xFFFF, StockKey(0, SCAN_F2)}, {0xFFFE, StockKey(0, SCAN_ESC)}})},
      {"naming Key0000", naming({0x0000})},
      {"naming Key0100", naming({0x0100})},
      {"naming KeyFFFF and KeyFFFE", naming({0xFFFF, 0xFFFE})},
  };
  for (const uint32_t attributes : {kStored, kStoredRuntime}) {
    for (const auto& [what, record] : records) {
      SCOPED_TRACE(testing::Message() << what << ", attributes " << attributes);
      if (record) {
        machine.variables().Set(kParkedKeysVariable, *record, attributes);
      } else {
        machine.variables().Erase(kParkedKeysVariable);
      }
      for (const bool with_stock_menu : {true, false, true}) {
        Start(with_stock_menu);
        EXPECT_EQ(StoredKeys(), With(parked));
        if (!with_stock_menu) continue;
        EXPECT_EQ(machine.variables().AttributesOf(kParkedKeysVariable), kStored);
        EXPECT_EQ(Recorded(), parked);
      }
    }
  }
}

}  // namespace
}  // namespace board

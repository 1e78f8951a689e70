#include "board/board.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "board/boot/stored_options.h"
#include "board/chips/chip_bus.h"
#include "board/variables.h"
#include "platform/base/byte_writer.h"
#include "platform/base/instance.h"
#include "platform/hardware/hardware.h"
#include "platform/input/keyboard.h"
#include "platform/protocols/vendor_key.h"
#include "platform/uefi/event.h"
#include "platform/uefi/load_option.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/console_control.h"
#include "platform/variables/global_variables.h"
#include "tests/fake/core/paths.h"
#include "tests/fake/machine.h"
#include "tests/support/printers.h"

namespace board {
namespace {

class BoardTest : public testing::Test {
 protected:
  void PowerOnBoard(const DriverDispatcher& dispatch = [] {}) {
    PowerOn(machine.image(), dispatch);
  }

  fake::Machine machine{
      {.without = {VendorKeyProtocol::kGuid, EFI_CONSOLE_CONTROL_PROTOCOL::kGuid}}};
};

TEST_F(BoardTest, ConsoleControlArrivesAfterTheDriverAndAllDevices) {
  bool dispatched = false;
  PowerOnBoard([&] {
    dispatched = true;
    EXPECT_TRUE(IsProtocolInstalled(VendorKeyProtocol::kGuid));
    EXPECT_FALSE(IsProtocolInstalled(EFI_CONSOLE_CONTROL_PROTOCOL::kGuid));
  });
  EXPECT_TRUE(dispatched);
  EXPECT_TRUE(IsProtocolInstalled(EFI_CONSOLE_CONTROL_PROTOCOL::kGuid));
  EXPECT_FALSE(machine.console().Shows(u"Board: no"));
}

TEST_F(BoardTest, DeletesOnlyTheStockMenuAndItsOwnOptionsForMissingDisks) {
  const DevicePath menu = DevicePath{}.Append(NodeKind::kFirmwareFile, BytesOf(kBoardGuid));
  WriteBootOption(1, {.description = u"USB Drive GONE", .path = fake::UsbPath(1)});
  WriteBootOption(2, {.description = u"Took a number of the board's", .path = fake::UsbPath(2)});
  WriteBootOption(3, {.description = u"USB Drive of the user's", .path = fake::UsbPath(3)});
  WriteBootOption(4, {.attributes = 0x109, .description = u"Stock menu", .path = menu});
  WriteBootOption(5, {.attributes = LOAD_OPTION_HIDDEN, .description = u"Tool", .path = menu});
  WriteBootOrder({5, 4, 3, 2, 1});
  machine.variables().Set(kDiskOptionsVariable, BytesOfElements(OptionOrder{1, 2}), kStored);
  const VariableId menu_key{u"Key0000", kGlobalVariableGuid};
  const VariableId users_key{u"Key0001", kGlobalVariableGuid};
  machine.variables().Set(menu_key, ByteWriter{}.U64(0).U16(4).U32(SCAN_F2).View());
  machine.variables().Set(users_key, ByteWriter{}.U64(0).U16(3).U32(SCAN_F3).View());

  PowerOnBoard();

  EXPECT_EQ(ReadBootOrder(), (OptionOrder{5, 3, 2}));
  EXPECT_EQ(BootOptionNumbers().size(), 3u);
  EXPECT_FALSE(machine.variables().Contains(menu_key));
  EXPECT_TRUE(machine.variables().Contains(users_key));
}

// What the stock firmware writes: one key, under a header of 10 bytes.
Bytes StockKey(uint16_t option, uint16_t scan_code) {
  return ByteWriter{}.U32(1u << 30).U32(0x9F97D751).U16(option).U16(scan_code).U16(0).Take();
}

// The `Key####` variables, with the option that each names.
std::map<std::string, uint16_t> HotKeys() {
  std::map<std::string, uint16_t> keys;
  for (const std::u16string& name : ListVariableNames(kGlobalVariableGuid)) {
    if (!ParseOptionVariableName(u"Key", name)) continue;
    const auto key = ReadVariableAlloc({name, kGlobalVariableGuid});
    keys[Utf8(name)] = key ? HotKeyOption(*key).value_or(0xDEAD) : 0xDEAD;
  }
  return keys;
}

TEST_F(BoardTest, TheStockMenusKeysAreParkedAsOnePairThatNamesNoOptionOfTheUsers) {
  const auto key = [](std::u16string_view name) { return VariableId{name, kGlobalVariableGuid}; };
  const auto stock_menu_at = [](uint16_t number) {
    const DevicePath menu = DevicePath{}.Append(NodeKind::kFirmwareFile, BytesOf(kBoardGuid));
    WriteBootOption(number, {.attributes = 0x109, .description = u"Stock menu", .path = menu});
  };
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

  PowerOnBoard();
  EXPECT_EQ(HotKeys(), parked);
  EXPECT_EQ(machine.variables().Get(key(u"KeyFFFF")), StockKey(2, SCAN_F2));
  EXPECT_EQ(machine.variables().Get(key(u"KeyFFFE")), StockKey(2, SCAN_ESC));
  EXPECT_EQ(ReadBootOrder(), (OptionOrder{0}));

  // The next start finds the menu where it was and its keys parked.
  machine.PowerCycle();
  stock_menu_at(2);
  PowerOnBoard();
  EXPECT_EQ(HotKeys(), parked);

  // No key is left naming an option that has taken the menu's number since.
  machine.PowerCycle();
  WriteBootOption(2, {.description = u"The user's too", .path = fake::UsbPath(4)});
  PowerOnBoard();
  EXPECT_EQ(HotKeys(), (std::map<std::string, uint16_t>{{"Key0005", 0}, {"KeyFFFB", 0}}));
}

TEST_F(BoardTest, LeavesTheVariableServicesBeforeTheOperatingSystemStarts) {
  const EFI_RUNTIME_SERVICES before = RuntimeServices();
  PowerOnBoard();
  ASSERT_NE(RuntimeServices().GetVariable, before.GetVariable);

  SignalEventGroup(kExitBootServicesEventGroup);
  EXPECT_EQ(RuntimeServices().GetVariable, before.GetVariable);
  EXPECT_EQ(RuntimeServices().SetVariable, before.SetVariable);
}

TEST_F(BoardTest, LockedKeyboardOpensOnlyToItsPassword) {
  PowerOnBoard();
  auto* console = LocateProtocol<EFI_CONSOLE_CONTROL_PROTOCOL>();
  const auto arrives = [&](char16_t character) {
    machine.keyboard().Strike(character);
    return static_cast<bool>(ReadVendorKey(QueuedKeys::kKeep));
  };

  ASSERT_EQ(console->LockStdIn(console, u"ab"), EFI_SUCCESS);
  EXPECT_EQ(console->LockStdIn(console, u"xy"), EFI_ACCESS_DENIED);
  for (const char16_t character : {u'b', u'a', u'a', u'b'}) EXPECT_FALSE(arrives(character));
  EXPECT_TRUE(arrives(u'c'));

  console->LockStdIn(console, u"ab");
  console->LockStdIn(console, u"ab");
  EXPECT_TRUE(arrives(u'c'));
}

struct Latch : Chip {
  static constexpr uint64_t kAddress = 0xFEC40000;

  std::optional<uint64_t> Read(HardwareSpace, uint64_t address, size_t) override {
    return address == kAddress ? std::optional{value} : std::nullopt;
  }
  bool Write(HardwareSpace, uint64_t address, size_t, uint64_t new_value) override {
    if (address == kAddress) value = new_value;
    return address == kAddress;
  }

  uint64_t value = 0;
};

TEST_F(BoardTest, ChipModelsTakeTheirAddressesAndNoOthers) {
  PowerOnBoard();
  AttachChip(Instance<Latch>());

  hardware::WriteMemory<uint32_t>(Latch::kAddress, 7);
  hardware::WriteMemory<uint32_t>(Latch::kAddress + 4, 9);
  EXPECT_EQ(Instance<Latch>().value, 7u);
  EXPECT_EQ(hardware::ReadMemory<uint32_t>(Latch::kAddress), 7u);
  EXPECT_EQ(hardware::ReadMemory<uint32_t>(Latch::kAddress + 4), 9u);
}

}  // namespace
}  // namespace board

#include "board/board.h"

#include <gtest/gtest.h>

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
  const Bytes menu_option = machine.variables().Get({u"Boot0004", kGlobalVariableGuid}).value();
  uint32_t menu_crc = 0;
  BootServices().CalculateCrc32(menu_option.data(), menu_option.size(), &menu_crc);
  machine.variables().Set(menu_key, ByteWriter{}.U32(0).U32(menu_crc).U16(4).U32(SCAN_F2).View());
  machine.variables().Set(users_key, ByteWriter{}.U64(0).U16(3).U32(SCAN_F3).View());

  PowerOnBoard();

  EXPECT_EQ(ReadBootOrder(), (OptionOrder{5, 3, 2}));
  EXPECT_EQ(BootOptionNumbers().size(), 3u);
  EXPECT_FALSE(machine.variables().Contains(menu_key));
  EXPECT_TRUE(machine.variables().Contains(users_key));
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

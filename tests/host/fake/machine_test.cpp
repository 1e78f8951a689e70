// Driving blocking code as a person would, and what a reset and a power cycle do.

#include "tests/fake/machine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/instance.h"
#include "platform/hardware/hardware.h"
#include "tests/support/printers.h"

namespace fake {
namespace {

constexpr EFI_GUID kVendor = "11111111-2222-3333-4444-555555555555"_guid;

std::u16string ReadLine() {
  EFI_SIMPLE_TEXT_INPUT_PROTOCOL& input = *SystemTable().ConIn;
  std::u16string line;
  for (;;) {
    size_t index = 0;
    EFI_INPUT_KEY key{};
    BootServices().WaitForEvent(1, &input.WaitForKey, &index);
    input.ReadKeyStroke(&input, &key);
    if (key.UnicodeChar == CHAR_CARRIAGE_RETURN) return line;
    line += key.UnicodeChar;
  }
}

TEST(MachineTest, AProgramWaitsForKeysAndCanBeInterruptedMeanwhile) {
  Machine machine;
  std::u16string line;
  machine.Start([&] { line = ReadLine(); });
  machine.Type(u"ab");
  EXPECT_FALSE(machine.RunToEnd(1s));

  const Duration before = machine.now();
  EXPECT_EQ(machine.Call([] { return BootServices().Stall(2'000'000); }), EFI_SUCCESS);
  EXPECT_EQ(machine.now() - before, 2s);

  machine.Type(u"c\r");
  EXPECT_FALSE(machine.running());
  EXPECT_EQ(line, u"abc");
}

TEST(MachineTest, ScriptedKeysReachADirectCall) {
  Machine machine;
  machine.keyboard().Script(u"yes\r");
  EXPECT_EQ(ReadLine(), u"yes");
}

TEST(MachineTest, AResetAbandonsTheProgramAndAPowerCycleKeepsOnlyWhatIsStored) {
  Machine machine;
  const VariableId stored{u"Stored", kVendor};
  const VariableId passing{u"Passing", kVendor};
  bool went_on = false;
  machine.Start([&] {
    // The leak checker must not hold this against the test.
    const auto abandoned = std::make_unique<std::string>(1000, 'x');
    WriteVariable(stored, kStored, BytesOf(uint8_t{1}));
    WriteVariable(passing, kVolatile, BytesOf(uint8_t{2}));
    Instance<std::string>() = "first run";
    hardware::WritePort(0xCF9, 0x0E);
    went_on = !abandoned->empty();
  });
  ASSERT_TRUE(machine.reset());
  EXPECT_EQ(machine.reset()->type, EfiResetCold);
  EXPECT_FALSE(went_on);

  machine.PowerCycle();
  EXPECT_FALSE(machine.reset());
  EXPECT_TRUE(VariableExists(stored));
  EXPECT_FALSE(VariableExists(passing));
  EXPECT_EQ(Instance<std::string>(), "");
}

TEST(MachineTest, AnImageThatExitsReturnsToItsStarterAndIsUnloaded) {
  Machine machine;
  const Bytes program = machine.images().Add({[](EFI_HANDLE self) {
    BootServices().Exit(self, EFI_ABORTED, 0, nullptr);
    return EFI_SUCCESS;
  }});
  const size_t loaded = machine.images().live_images();
  EFI_HANDLE image = nullptr;
  ASSERT_EQ(BootServices().LoadImage(false, machine.image(), nullptr, program.data(),
                                     program.size(), &image),
            EFI_SUCCESS);
  EXPECT_EQ(machine.Call([&] { return BootServices().StartImage(image, nullptr, nullptr); }),
            EFI_ABORTED);
  EXPECT_EQ(machine.images().live_images(), loaded);
}

}  // namespace
}  // namespace fake

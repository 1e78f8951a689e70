// The board and the driver together, from power-on to the operating system's loader.

#include <gtest/gtest.h>

#include "platform/variables/global_variables.h"
#include "tests/support/board_machine.h"
#include "tests/support/printers.h"

namespace {

TEST(PowerOnTest, TheLogoShowsAndTheFirstDriveThatIsThereBoots) {
  fake::BoardMachine machine;
  fake::Volume& stick = machine.AddBootableVolume(fake::UsbPath(1), u"STICK");
  machine.AddBootableVolume(fake::PartitionPath(fake::SataPath(0), 1, kGlobalVariableGuid),
                            u"DISK");

  machine.Boot();
  EXPECT_EQ(Utf8(machine.console().transcript()).find("Board:"), std::string::npos);
  EXPECT_GT(machine.display().blt_pixels(), 0U);
  EXPECT_TRUE(machine.booted().empty());
  ASSERT_TRUE(machine.RunToEnd());
  EXPECT_TRUE(machine.variables().Contains(kBootCurrentVariable));

  stick.Unplug();
  machine.Reboot();
  ASSERT_TRUE(machine.RunToEnd());
  EXPECT_EQ(machine.booted(), (std::vector<std::u16string>{u"STICK", u"DISK"}));
}

}  // namespace

// How the graphical setup starts and ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/post/post_screen_services.h"
#include "engine/post/setup_entry.h"
#include "forms/values/value_cache.h"
#include "gui/setup/bridge/open_form.h"
#include "platform/protocols/post_signals.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"
#include "tests/support/setup_machine.h"

namespace setup {
namespace {

using Labels = std::vector<std::u16string>;

void QuitWithoutSaving(fake::SetupMachine& machine) {
  machine.Press(SCAN_ESC);
  machine.ClickText(u"Ok");
}

TEST(SessionTest, LeavingPutsEverythingBackAndBootsOn) {
  fake::SetupMachine machine;
  machine.AddBootableVolume(fake::UsbPath(1), u"STICK");
  machine.Boot();
  const POST_SCREEN_SERVICES_PROTOCOL text_services = engine::PostScreenServices();
  machine.Press(SCAN_DELETE);
  machine.WaitForSetup();
  EXPECT_NE(engine::PostScreenServices().ShowMessageBox, text_services.ShowMessageBox);
  EXPECT_EQ(machine.Call(engine::RunSetup), EFI_ALREADY_STARTED);

  QuitWithoutSaving(machine);
  ASSERT_TRUE(machine.RunUntil([&] { return !machine.booted().empty(); }));
  EXPECT_FALSE(machine.reset());
  EXPECT_EQ(std::memcmp(&engine::PostScreenServices(), &text_services, sizeof(text_services)), 0);
  EXPECT_TRUE(forms::EntryValues().empty());
}

TEST(SessionTest, KeysTypedBeforeTheFirstPictureAreDropped) {
  fake::SetupMachine machine;
  machine.Boot();
  // A person goes on pressing the key while setup loads.
  auto pressing_on = Event::OnProtocolInstalled(SETUP_ENTRY_SIGNAL, TPL_CALLBACK, [&] {
    for (int i = 0; i < 3; ++i) machine.keyboard().Strike(SCAN_F2);
  });
  ASSERT_TRUE(pressing_on);
  machine.Press(SCAN_F2);
  machine.WaitForSetup();
  EXPECT_TRUE(machine.Shows(u"System Language"));
  EXPECT_FALSE(machine.Shows(u"Load Previous Values?"));
  // Then, and only once, setup tells the platform that it waits for the user.
  constexpr uint32_t kInputWaitProgressCode = 0x03050006;
  EXPECT_EQ(std::ranges::count_if(machine.status_codes().reports(),
                                  [](const auto& report) {
                                    return report.type == EFI_PROGRESS_CODE &&
                                           report.value == kInputWaitProgressCode;
                                  }),
            1);

  machine.Press(SCAN_F2);
  EXPECT_TRUE(machine.Shows(u"Load Previous Values?"));
}

EFI_STATUS EFIAPI RefuseNotification(EFI_HII_DATABASE_PROTOCOL*, uint8_t, const EFI_GUID*,
                                     EFI_HII_DATABASE_NOTIFY, size_t, EFI_HANDLE*) {
  return EFI_DEVICE_ERROR;
}

TEST(SessionTest, AFailedEntryCleansUpAndLeavesTheNextOneUnharmed) {
  fake::SetupMachine machine;
  machine.Boot();
  auto& register_notify = LocateProtocol<EFI_HII_DATABASE_PROTOCOL>()->RegisterPackageNotify;
  const auto working = std::exchange(register_notify, RefuseNotification);
  EXPECT_EQ(machine.Call(engine::RunSetup), EFI_DEVICE_ERROR);
  EXPECT_FALSE(machine.InSetup());

  register_notify = working;
  machine.Press(SCAN_DELETE);
  EXPECT_TRUE(machine.WaitForText(u"System Language"));
}

TEST(SessionTest, APendingResetIsFullOnlyWhenThePlatformHasArmedThat) {
  for (const bool armed : {false, true}) {
    fake::SetupMachine machine;
    machine.EnterSetup();
    machine.chipset().Set(HardwareSpace::kPort, 0xCF9, armed ? 0x08 : 0x00);
    machine.Press(SCAN_F10);
    machine.ClickText(u"Ok");
    ASSERT_TRUE(machine.RunToEnd());
    ASSERT_TRUE(machine.reset());
    EXPECT_EQ(machine.reset()->port_value, armed ? std::optional<uint8_t>{0x0E} : std::nullopt);
  }
}

// The list has the older drive first, and the boot order the newer one.
class BootDeviceListTest : public testing::Test {
 protected:
  BootDeviceListTest() {
    machine_.AddBootableVolume(fake::UsbPath(1), u"OLDER");
    machine_.AddBootableVolume(fake::UsbPath(2), u"NEWER");
    machine_.Boot();
    machine_.Press(SCAN_F8);
    EXPECT_TRUE(machine_.WaitForText(u"Please select boot device:"));
  }

  fake::SetupMachine machine_;
};

TEST_F(BootDeviceListTest, TheChosenEntryBoots) {
  machine_.Press(fake::kEnter);
  ASSERT_TRUE(machine_.RunToEnd());
  EXPECT_EQ(machine_.booted(), Labels{u"OLDER"});
}

TEST_F(BootDeviceListTest, EscBootsInTheStoredOrder) {
  machine_.Press(SCAN_ESC);
  ASSERT_TRUE(machine_.RunToEnd());
  EXPECT_EQ(machine_.booted(), Labels{u"NEWER"});
}

TEST_F(BootDeviceListTest, TheLastEntryOpensSetup) {
  machine_.ClickText(u"Enter Setup");
  EXPECT_TRUE(machine_.WaitForText(u"System Language"));
  EXPECT_TRUE(machine_.booted().empty());
}

class OtherScreenTest : public testing::TestWithParam<fake::Resolution> {};

TEST_P(OtherScreenTest, ThePointerLandsOnWhatIsShown) {
  fake::SetupMachine machine{{.display_modes = {GetParam()}}};
  machine.EnterSetup();
  machine.SavePicture("screen-" + std::to_string(GetParam().width) + "x" +
                      std::to_string(GetParam().height));
  machine.OpenTab(u"Exit");
  EXPECT_EQ(OpenForm().form_id, 10018);
  machine.OpenTab(u"Boot");
  machine.ClickText(u"Boot Configuration");
  machine.Choose(u"Boot Logo Display", u"Full Screen");
  machine.ClickText(u"Last Modified");
  machine.Press({SCAN_ESC, SCAN_F10});
  EXPECT_TRUE(machine.Shows(u"[Auto]->[Full Screen]"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, OtherScreenTest,
                         testing::Values(fake::Resolution{800, 600}, fake::Resolution{1024, 600},
                                         fake::Resolution{1920, 1080}));

}  // namespace
}  // namespace setup

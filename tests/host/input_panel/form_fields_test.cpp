#include "platform/protocols/input_panel.h"
#include "platform/uefi/protocol.h"
#include "tests/support/setup_machine.h"

namespace setup {
namespace {

using namespace std::chrono_literals;

TEST(FormFieldsTest, PanelTypesIntoATextAndAnEntryOutlastsTheRefresh) {
  fake::SetupMachine machine;
  machine.EnterSetup();
  machine.OpenTab(u"Main");
  machine.Enter(u"Asset Tag", u"desk");
  machine.ClickText(u"desk");

  auto* panel = LocateProtocol<InputPanelProtocol>();
  uint32_t x = 0;
  uint32_t y = 0;
  panel->GetPosition(panel, 0, &y, &x);
  const auto click_first_key_of = [&](uint32_t row) { machine.Click(x + 20, y + 20 + 36 * row); };
  click_first_key_of(2);  // Shift.
  machine.SavePicture("input_panel");
  click_first_key_of(1);
  click_first_key_of(1);
  machine.RunFor(3s);
  EXPECT_TRUE(machine.Shows(u"Qq"));
}

TEST(FormFieldsTest, NumberIsReplacedByTypingAndCommittedByPlusOrLeaving) {
  fake::SetupMachine machine;
  machine.EnterSetup();
  machine.OpenTab(u"Boot");
  machine.OpenRow(u"Boot Configuration");
  machine.FocusRow(u"POST Delay (seconds)");
  machine.Type(u"41");
  machine.Press(SCAN_DOWN);
  machine.Press(SCAN_UP);
  machine.Type(u"+");
  machine.Press(SCAN_F10);
  EXPECT_TRUE(machine.Shows(u"->[42]"));
}

}  // namespace
}  // namespace setup

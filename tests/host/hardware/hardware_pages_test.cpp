/*
 * Walks through the setup screens to the graphics card page and checks its texts, with cards in
 * the first and third slots and none in the second.
 */
#include <gtest/gtest.h>

#include "board/variables.h"
#include "tests/support/setup_machine.h"

namespace {

TEST(GraphicsPage, ShowsEachSlotAndAdvisesOnAMisplacedCard) {
  fake::SetupMachine machine;
  machine.variables().Set(board::kGraphicsCardsVariable, BytesOf(uint8_t{0b101}), kStored);
  machine.EnterSetup();
  machine.OpenTab(u"Tools");
  machine.OpenRow(u"Graphics Card Information");
  for (const char16_t* text :
       {u"Slot: PCIEX16_2", u"NO VGA Card", u"Card: AMD GPU", u"Type: running at x4 Native"}) {
    EXPECT_TRUE(machine.Shows(text));
  }
  machine.PointAt(u"Wrong slot");
  // The advice may appear some time after the pointer arrives, so the test waits for it.
  EXPECT_TRUE(machine.WaitForText(u"Install the graphics cards in PCIEX16_1 and PCIEX16_2 slots."));
  machine.SavePicture("graphics_cards");
}

}  // namespace

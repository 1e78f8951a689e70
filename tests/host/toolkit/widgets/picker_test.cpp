/*
 * Checks the date and time pickers, which open with Enter, change a working copy field by field,
 * and take it over as their value only through Set. Escape, Cancel and a click outside close them
 * with the old value in place. AddPicker creates a picker with a value and the focus, and Stepped
 * runs one complete edit by keyboard. Events are checked by their position, so earlier ones have
 * to be cleared first.
 */
#include <functional>
#include <vector>

#include "gui/toolkit/containers/vertical_list_container.h"
#include "gui/toolkit/widgets/button.h"
#include "gui/toolkit/widgets/date_picker.h"
#include "gui/toolkit/widgets/time_picker.h"
#include "tests/support/toolkit_fixture.h"

namespace toolkit {
namespace {

using enum EventCode;
using testing::ElementsAre;

class PickerTest : public ToolkitTest {
 protected:
  template <class T>
  T& AddPicker(Value time) {
    T& picker = AddControl<T>(Desktop(), {{PropWidth, 300}, {PropFocusable, true}});
    picker.SetDisplayData(std::move(time));
    Focus().SetFocus(&picker.GetView());
    return picker;
  }

  // Opens the picker, steps one field and sets the result.
  template <class T>
  std::u16string Stepped(const EFI_TIME& time, int field, fake::Key step) {
    // Each call adds another picker to the same desktop; the keys reach the new one because
    // AddPicker gives it the focus.
    const T& picker = AddPicker<T>(time);
    Press(fake::kEnter);
    for (int i = 0; i < field; ++i) Press(SCAN_RIGHT);
    Press(step);
    Press(fake::kEnter);
    return picker.GetLabel().GetText();
  }
};

TEST_F(PickerTest, FieldsWrapAndTheDayStaysInItsMonth) {
  // The fields run day, month, year, unlike the text, which puts the month first.
  const auto date = [this](uint16_t year, uint8_t month, uint8_t day, int field, fake::Key step) {
    return Stepped<CDatePicker>({.Year = year, .Month = month, .Day = day}, field, step);
  };
  // The month goes to February and the day drops from 31 to 29, the end of that month in a leap
  // year. 2000 is a leap year and 2100 is not, so there day 28 wraps to 1. Years run from 1990 to
  // 2100, and 2300 is brought back to 2100.
  EXPECT_EQ(date(2024, 1, 31, 1, SCAN_UP), u"02/29/2024");
  EXPECT_EQ(date(2024, 2, 29, 2, SCAN_DOWN), u"02/28/2023");
  EXPECT_EQ(date(2000, 2, 28, 0, SCAN_UP), u"02/29/2000");
  EXPECT_EQ(date(2100, 2, 28, 0, SCAN_UP), u"02/01/2100");
  EXPECT_EQ(date(2023, 3, 1, 0, SCAN_DOWN), u"03/31/2023");
  EXPECT_EQ(date(2100, 5, 5, 2, SCAN_UP), u"05/05/1990");
  EXPECT_EQ(date(2300, 5, 5, 2, SCAN_UP), u"05/05/2100");
  EXPECT_EQ(Stepped<CTimePicker>({.Minute = 7}, 0, SCAN_DOWN), u"23:07:00");
  // The seconds wrap without carrying into the minutes.
  EXPECT_EQ(Stepped<CTimePicker>({.Second = 59}, 2, SCAN_UP), u"00:00:00");
}

TEST_F(PickerTest, OnlySetChangesTheValue) {
  auto& picker = AddPicker<CTimePicker>(EFI_TIME{.Hour = 9});
  const int closed_height = picker.GetView().GetHeight();
  const gfx::Point hour_up{36, 15};
  const gfx::Point set{50, 105};
  const gfx::Point cancel{170, 105};
  // Each edit raises the hour from 9 to 10 before the click on place decides whether that counts.
  const auto edit_and_click = [&](gfx::Point place) {
    Press(fake::kEnter);
    Click(hour_up);
    Click(place);
    EXPECT_FALSE(picker.IsOpen());
    EXPECT_TRUE(picker.IsFocused());
    EXPECT_EQ(picker.GetView().GetHeight(), closed_height);
    return picker.GetDisplayData().Time().Hour;
  };

  EXPECT_EQ(edit_and_click({600, 600}), 9);
  EXPECT_THAT(TakeEventCodes(), ElementsAre(kTimer, kTimer));
  EXPECT_EQ(edit_and_click(cancel), 9);
  // Closing without Set gives an event with no data. After Set the second event carries the new
  // time and the third says that the picker closed.
  EXPECT_TRUE(events_.at(1).data.IsEmpty());
  events_.clear();
  EXPECT_EQ(edit_and_click(set), 10);
  EXPECT_EQ(events_.at(1).data.Time().Hour, 10);
  EXPECT_EQ(events_.at(2).data.Number(), kPickerClosed);
}

TEST_F(PickerTest, StaysClosedWithoutAValue) {
  const auto& picker = AddPicker<CDatePicker>({});
  // With no time to edit, Enter has nothing to open.
  Press(fake::kEnter);
  EXPECT_FALSE(picker.IsOpen());
}

TEST_F(PickerTest, AnOpenedPickerIsScrolledIntoSightInItsList) {
  auto& list = AddControl<CVerticalListContainer>(Desktop(), {{PropWidth, 300}, {PropHeight, 160}});
  // Takes 120 of the 160 rows, so the closed picker fits in the remaining 40 but the opened one
  // does not. The list must scroll until the two bottom edges meet.
  AddControl<CControl>(*list.GetChildHost(), {{PropWidth, 300}, {PropHeight, 120}});
  auto& picker = AddControl<CDatePicker>(
      *list.GetChildHost(), {{PropWidth, 300}, {PropHeight, 30}, {PropFocusable, true}});
  picker.SetDisplayData(EFI_TIME{.Year = 2024, .Month = 1, .Day = 31});
  Focus().SetFocus(&picker.GetView());
  Press(fake::kEnter);
  ASSERT_TRUE(picker.IsOpen());
  const CView& view = picker.GetView();
  EXPECT_GT(view.GetHeight(), 40);
  EXPECT_EQ(view.GetAbsY() + view.GetHeight(), list.GetView().GetAbsY() + 160);
}

TEST_F(PickerTest, EscapeAndADisabledStateLeaveTheValueAndTheButtonsSwapTheFocus) {
  auto& picker = AddPicker<CTimePicker>(EFI_TIME{.Hour = 9});
  Press(fake::kEnter);
  Press(SCAN_UP);
  Press(fake::kEscape);
  // The hour had been stepped up, so the 9 read below shows that the edit was thrown away.
  EXPECT_FALSE(picker.IsOpen());
  EXPECT_TRUE(picker.IsFocused());
  EXPECT_EQ(picker.GetDisplayData().Time().Hour, 9);
  EXPECT_THAT(TakeEventCodes(), ElementsAre(kTimer, kTimer));

  picker.SetState(ControlState::kDisabled);
  Press(fake::kEnter);
  EXPECT_FALSE(picker.IsOpen());
  picker.SetState(ControlState::kNormal);

  // Up 1 to 3, down 1 to 3, then Set and Cancel.
  std::vector<CView*> buttons;
  // A std::function, because the lambda has to call itself. The search goes depth first and does
  // not descend into a button, so the buttons come out in child order.
  const std::function<void(CView&)> find = [&](CView& view) {
    for (CView& child : view.Children()) {
      if (child.GetHandlerAs<CButton>()) {
        buttons.push_back(&child);
      } else {
        find(child);
      }
    }
  };
  Press(fake::kEnter);
  find(picker.GetView());
  ASSERT_EQ(buttons.size(), 8U);
  // The captions are drawn on dark faces.
  const auto caption = [&](size_t i) {
    return buttons[i]->GetHandlerAs<CButton>()->GetTitle().GetView().GetForeColor();
  };
  EXPECT_EQ(caption(6), theme::kText);
  const LayoutProperty accent[] = {{PropTextColor, theme::kAccent}};
  // A text colour given while the picker is open must reach captions that already exist.
  picker.ApplyProperties(accent);
  EXPECT_EQ(caption(7), theme::kAccent);

  Focus().SetFocus(buttons[6]);
  // With two buttons, each of these keys moves to the other one. Three moves from Set end on
  // Cancel, so the Enter that follows closes the picker without changing the hour.
  for (const fake::Key key : {SCAN_RIGHT, SCAN_LEFT, SCAN_DOWN}) {
    const CView* before = Focus().GetFocusedView();
    Press(key);
    EXPECT_EQ(Focus().GetFocusedView(), before == buttons[6] ? buttons[7] : buttons[6]);
  }
  Press(fake::kEnter);
  EXPECT_FALSE(picker.IsOpen());
  EXPECT_TRUE(events_.at(1).data.IsEmpty());
  EXPECT_EQ(picker.GetDisplayData().Time().Hour, 9);
}

}  // namespace
}  // namespace toolkit

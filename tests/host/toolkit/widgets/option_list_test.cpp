/*
 * Checks the controls that offer a list of options: list box, combo box and ordered list, along
 * with the tags that option texts may carry. Add sets up a list or combo box with its options,
 * current choice and focus, after which keys and clicks drive it. Moving the highlight and making
 * a choice are separate: a choice is a kActivated event, collected by TakeChoices. The ordered
 * list reports a whole order instead of a number.
 */
#include "gui/toolkit/values/option_tags.h"
#include "gui/toolkit/widgets/combo_box.h"
#include "gui/toolkit/widgets/list_box.h"
#include "gui/toolkit/widgets/list_row.h"
#include "gui/toolkit/widgets/ordered_list.h"
#include "platform/base/format.h"
#include "tests/support/toolkit_fixture.h"

namespace toolkit {
namespace {

using testing::ElementsAre;

OptionListValue Numbered(int count) {
  OptionListValue options;
  for (int i = 0; i < count; ++i) options.entries.push_back({FormatString(u"Option %d", i)});
  return options;
}

bool ShowsFocusedRow(const CListBox& list) {
  const CListRow& row = list.GetRow(list.GetFocusedRow());
  const gfx::Rect bounds = row.GetView().GetBounds();
  // The intersection equals the row's bounds only if no part of the row lies outside the list.
  return row.IsFocused() && bounds.Intersection(list.GetView().GetBounds()) == bounds;
}

class OptionListTest : public ToolkitTest {
 protected:
  template <class T>
  T& Add(OptionListValue options, int current, int y = 50) {
    T& control = AddControl<T>(Desktop(), {{PropX, 50},
                                           {PropY, y},
                                           {PropWidth, 250},
                                           {PropHeight, 28},
                                           {PropFontSize, 14},
                                           {PropTextColor, theme::kText},
                                           {PropFocusable, true},
                                           {PropListFlag, true}});
    // The type and the options go in before the current choice, which is an index into them.
    control.SetValueType(ValueType::kOptionText);
    control.SetValue(std::move(options));
    control.SetDisplayData(current);
    Focus().SetFocus(&control.GetView());
    return control;
  }

  std::vector<uint64_t> TakeChoices() {
    std::vector<uint64_t> choices;
    // Empties the event list, so other kinds of event are dropped too and the next call sees just
    // what came later.
    for (const ControlEvent& event : std::exchange(events_, {})) {
      if (event.code == EventCode::kActivated) choices.push_back(event.data.Number());
    }
    return choices;
  }
};

TEST_F(OptionListTest, KeysMoveTheHighlightAndKeepItInSight) {
  const auto& list = Add<CListBox>(Numbered(300), 12);
  // Ten rows are in view, however many options there are.
  EXPECT_EQ(list.GetView().GetHeight(), 10 * list.GetRow(0).GetView().GetHeight() + 8);
  // Page Down from row 0 lands on 19, the last row of the next page, and Page Up returns to 0. The
  // arrows stop at the ends, whereas plus and minus wrap around. Escape goes back to 12, the
  // current choice, because the moves before it chose nothing.
  const std::pair<fake::Key, int> steps[] = {
      {SCAN_DOWN, 13},   {SCAN_HOME, 0},  {SCAN_UP, 0},     {SCAN_PAGE_DOWN, 19},
      {SCAN_PAGE_UP, 0}, {SCAN_END, 299}, {SCAN_DOWN, 299}, {SCAN_ESC, 12},
      {SCAN_END, 299},   {u'+', 0},       {u'-', 299}};
  for (const auto& [key, row] : steps) {
    Press(key);
    RunFor(150ms);
    EXPECT_EQ(list.GetFocusedRow(), row);
    EXPECT_TRUE(ShowsFocusedRow(list)) << row;
  }
  Press(fake::kEnter);
  // Plus and minus choose at once, giving 0 and 299; Enter then chooses the highlighted row, 299
  // again.
  EXPECT_THAT(TakeChoices(), ElementsAre(0, 299, 299));
}

TEST_F(OptionListTest, ShorterListLosesItsOldRowsAndOnlyOutsideClicksDismiss) {
  auto& list = Add<CListBox>(Numbered(8), 7);
  // Taken before the list shrinks, since row 6 no longer exists afterwards. The same place then
  // counts as outside and dismisses the list.
  const gfx::Point old_row = CenterOf(list.GetRow(6).GetView());
  list.SetValue(Numbered(2));
  Click(list.GetRow(1).GetView());
  Click(old_row);
  EXPECT_THAT(TakeEventCodes(), ElementsAre(EventCode::kActivated, EventCode::kDismissed));
}

TEST_F(OptionListTest, ComboBoxStepsWhileClosedAndOpensAboveAtTheBottom) {
  auto& combo = Add<CComboBox>(Numbered(25), 12, 700);
  Press(u'+');
  EXPECT_THAT(TakeChoices(), ElementsAre(13));
  EXPECT_FALSE(combo.IsOpen());

  Press(fake::kEnter);
  const CListBox& list = *combo.GetList();
  // The list ends 6 pixels above the combo box at y 700, as there is no room for it below.
  EXPECT_EQ(list.GetView().GetBounds().bottom, 694);
  EXPECT_EQ(list.GetFocusedRow(), 13);
  EXPECT_TRUE(ShowsFocusedRow(list));
  Press(SCAN_END);
  EXPECT_EQ(list.GetFocusedRow(), 24);

  // Left closes the list without a choice: the highlight on 24 is dropped and the focus returns to
  // the combo box.
  Press(SCAN_LEFT);
  EXPECT_FALSE(IsDropDownOpen());
  EXPECT_TRUE(combo.IsFocused());
  EXPECT_THAT(TakeChoices(), ElementsAre());
  // The area that the list covered must have been drawn again.
  EXPECT_TRUE(ScreenEqualsFullRepaint());
}

TEST_F(OptionListTest, ComboBoxByPointer) {
  auto& combo = Add<CComboBox>(Numbered(4), 0);
  Click(combo.GetView());
  Click({600, 600});
  EXPECT_FALSE(combo.IsOpen());

  Click(combo.GetView());
  Click(combo.GetList()->GetRow(2).GetView());
  // A single choice also shows that the earlier click outside made none.
  EXPECT_THAT(TakeChoices(), ElementsAre(2));
  EXPECT_FALSE(combo.IsOpen());

  Click(combo.GetView());
  // The list is open at this point and must leave the desktop together with its combo box.
  combo.GetView().RemoveFromParent();
  EXPECT_EQ(Desktop().GetFirstChild(), nullptr);
}

TEST_F(OptionListTest, StatusTagReplacesTheChoiceAndIsNoOption) {
  OptionListValue options = Numbered(2);
  // The 03 is the number of characters shown, so "Offline" becomes "Off". The entry takes over the
  // display although option 0 is current.
  options.entries.push_back({u"[:S 03 R    ]Offline"});
  auto& combo = Add<CComboBox>(options, 0);
  EXPECT_EQ(combo.GetLabel().GetText(), u"Off");
  EXPECT_EQ(combo.GetLabel().GetView().GetForeColor(), theme::kAlert);
  EXPECT_EQ(CountPixels({270, 50, 300, 78}, theme::kAlert), 0);
  EXPECT_FALSE(combo.GetView().GetDrawBorder());
  Press(u'-');
  // Minus wraps from option 0 to 1, the last real option, and passes over the status entry at
  // index 2.
  EXPECT_THAT(TakeChoices(), ElementsAre(1));

  // Index 2 is the letter after "[:", so the entry stops being a status. Add took its options by
  // value, which is why this copy can be edited and set again. The label then shows option 1, the
  // choice made meanwhile.
  options.entries.back().text[2] = u'N';
  combo.SetValue(options);
  EXPECT_EQ(combo.GetLabel().GetText(), u"Option 1");
  EXPECT_EQ(combo.GetLabel().GetView().GetForeColor(), theme::kText);
  EXPECT_TRUE(combo.GetView().GetDrawBorder());
}

TEST_F(OptionListTest, ComboBoxWithoutOptionsOpensEmptyAndADisabledOneStaysShut) {
  auto& combo = Add<CComboBox>(OptionListValue{}, 0);
  Press(fake::kEnter);
  ASSERT_TRUE(combo.IsOpen());
  EXPECT_EQ(combo.GetList()->GetView().GetHeight(), 0);
  // Stepping, choosing and wrapping must all cope with a count of zero.
  for (const fake::Key key : {fake::Key{SCAN_DOWN}, fake::kEnter, fake::Key{u'+'}}) Press(key);
  EXPECT_THAT(TakeChoices(), ElementsAre());

  combo.SetState(ControlState::kDisabled);
  EXPECT_FALSE(combo.IsOpen());
  Click(combo.GetView());
  Press(fake::kEnter);
  EXPECT_FALSE(combo.IsOpen());
}

TEST_F(OptionListTest, ALongOptionWrapsWholeWordsAndShowsAllOfThem) {
  constexpr std::u16string_view kDisk = u"Hard Disk DEMO (TAVO Demo Disk)";
  auto& list = Add<CListBox>({{{std::u16string{kDisk}}, {u"UEFI HTTP"}}}, 0);
  CTextLabel& label = list.GetRow(0).GetLabel();
  size_t most_lines = 0;
  for (int width = 100; width <= 300; ++width) {
    list.GetView().SetWidth(width);
    const auto lines = label.LayOut().Lines();
    ASSERT_FALSE(lines.empty());
    // The last line ends where the text ends, so nothing is cut off at any width.
    EXPECT_EQ(lines.back().end, kDisk.size()) << width;
    // Each line after the first must follow a space, so no word is split. Skipping the first keeps
    // start - 1 inside the text, and the assertion above keeps subspan valid.
    for (const TextLine& line : lines.subspan(1)) {
      EXPECT_EQ(kDisk[line.start - 1], u' ') << width << ": " << Utf8(kDisk.substr(line.start));
    }
    most_lines = std::max(most_lines, lines.size());
  }
  // Makes sure that the narrow widths did wrap; with single lines the loop above would check
  // nothing.
  EXPECT_GE(most_lines, 3U);
}

TEST(OptionTagTest, TagsAreReadNoFurtherThanTheirText) {
  // The count of 05 keeps "Hello". The second colour breaks off at "zz", and the digits not read
  // count as zero. A count beyond the text, FF for "Hi", gives the whole text, and a tag without
  // its end is no tag.
  const auto hello = ParseOptionColors(u"[:C 05 FFFF0000 FF0000zz]Hello world").value();
  EXPECT_EQ(hello.text, u"Hello");
  EXPECT_EQ(hello.text_color, 0xffff0000);
  EXPECT_EQ(hello.back_color, 0xff000000);
  EXPECT_EQ(ParseOptionColors(u"[:C FF FFFF0000 FF000000]Hi").value().text, u"Hi");
  EXPECT_FALSE(ParseOptionColors(u"[:C 05 FFFF"));
  // An unfinished status tag is an ordinary option, so it is counted.
  EXPECT_EQ(CountChoices({{{u"a"}, {u"b"}, {u"[:S"}}}), 3);
}

TEST_F(OptionListTest, AnOrderedListTakesTheFocusAndMovesAnEntryWhereItIsDropped) {
  auto& list = AddControl<COrderedList>(Desktop(), {{PropX, 50},
                                                    {PropY, 50},
                                                    {PropWidth, 250},
                                                    {PropFontSize, 14},
                                                    {PropFocusable, true},
                                                    {PropAutoHeight, true}});
  list.SetValue(Numbered(4));
  // Clears the focus so that the click below is what gives it to the list.
  Focus().SetFocus(nullptr);
  const auto texts = [&] {
    std::vector<std::u16string> shown;
    for (const OptionEntry& entry : list.GetValue<OptionListValue>()->entries) {
      shown.push_back(entry.text);
    }
    return shown;
  };
  const auto reported = [&] {
    std::vector<std::vector<uint16_t>> orders;
    for (const ControlEvent& event : std::exchange(events_, {})) {
      const std::span<const uint16_t> order = event.data.Ids();
      // The ids are copied because the span does not own them and the events end with the loop.
      if (event.code == EventCode::kActivated) orders.emplace_back(order.begin(), order.end());
    }
    return orders;
  };

  // A click is no move, but it gives the list the focus and highlights the entry.
  Click(list.GetRow(2).GetView());
  EXPECT_TRUE(list.IsFocused());
  EXPECT_EQ(list.GetFocusedRow(), 2);
  EXPECT_THAT(reported(), ElementsAre());

  Drag(CenterOf(list.GetRow(3).GetView()), CenterOf(list.GetRow(0).GetView()));
  EXPECT_THAT(texts(), ElementsAre(u"Option 3", u"Option 0", u"Option 1", u"Option 2"));
  // Swaps places 1 and 2. The report is 3, 1, 0, 2, relative to the value set at the start;
  // relative to the order just before, it would be 0, 2, 1, 3.
  Drag(CenterOf(list.GetRow(1).GetView()), CenterOf(list.GetRow(2).GetView()));
  EXPECT_THAT(texts(), ElementsAre(u"Option 3", u"Option 1", u"Option 0", u"Option 2"));
  // The highlight follows the entry that was dragged.
  EXPECT_EQ(list.GetFocusedRow(), 2);
  // Each move gives, for each place, where its entry stood in the value last set.
  EXPECT_THAT(reported(), ElementsAre(ElementsAre(3, 0, 1, 2), ElementsAre(3, 1, 0, 2)));

  list.SetState(ControlState::kDisabled);
  Drag(CenterOf(list.GetRow(0).GetView()), CenterOf(list.GetRow(3).GetView()));
  EXPECT_THAT(texts(), ElementsAre(u"Option 3", u"Option 1", u"Option 0", u"Option 2"));
  EXPECT_THAT(reported(), ElementsAre());
}

}  // namespace
}  // namespace toolkit

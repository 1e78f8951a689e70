/*
 * Checks labels and list items through their height, colours and reported events. Heights are read
 * after a turn of the loop, since the automatic height follows the text there. TakeEventCodes is
 * called after each group of inputs, so every expectation covers just the input since the last
 * one.
 */
#include "gui/toolkit/widgets/label.h"

#include "gui/toolkit/widgets/list_item.h"
#include "tests/support/toolkit_fixture.h"

namespace toolkit {
namespace {

using testing::ElementsAre;
using LabelTest = ToolkitTest;

TEST_F(LabelTest, AutomaticHeightFollowsTheTextAndSettlesWithAMargin) {
  auto& label = AddControl<CLabel>(
      Desktop(),
      {{PropWidth, 200}, {PropAutoHeight, true}, {PropMarginY, 5}, {PropLineHeight, 40}});
  label.SetValueType(ValueType::kText);
  const auto height_of = [&](const char16_t* text) {
    label.SetDisplayData(text);
    Turn();
    return label.GetView().GetHeight();
  };
  EXPECT_EQ(height_of(u"one"), 40);
  const int three_lines = height_of(u"one\ntwo\nthree");
  // The 10 is the margin of 5 on both sides. A single line gets the line height of 40 with nothing
  // added, and empty text collapses the label to 0, from which it must grow back.
  EXPECT_EQ(three_lines, label.GetLabel().GetView().GetHeight() + 10);
  EXPECT_EQ(height_of(u""), 0);
  EXPECT_EQ(height_of(u"one\ntwo\nthree"), three_lines);
}

TEST_F(LabelTest, ColoursFollowTheLookAndOnlyAnEnabledLabelIsClicked) {
  auto& label = AddControl<CLabel>(
      Desktop(), {{PropWidth, 200}, {PropHeight, 30}, {PropHoverBackColor, theme::kAlert}});
  Click(label.GetView());
  EXPECT_THAT(TakeEventCodes(), ElementsAre(EventCode::kLabelClicked));
  // Column 190 is near the right end, clear of the caption, so it shows the background colour.
  EXPECT_EQ(PixelAt(190, 5), theme::kAlert);
  MoveTo({500, 500});
  EXPECT_EQ(PixelAt(190, 5), PixelAt(400, 5));

  label.SetState(ControlState::kDisabled);
  Click(label.GetView());
  EXPECT_THAT(TakeEventCodes(), ElementsAre());
}

TEST_F(LabelTest, ListItemReportsEnterAndClickWhileItHasAnId) {
  auto& item = AddControl<CListItem>(Desktop(), {{PropHeight, 30}});
  Focus().FocusFirst();
  Press(fake::kEnter);
  Click(item.GetView());
  EXPECT_THAT(TakeEventCodes(), ElementsAre(EventCode::kActivated, EventCode::kActivated));

  item.SetId(nullptr);
  Press(fake::kEnter);
  EXPECT_THAT(TakeEventCodes(), ElementsAre());
}

}  // namespace
}  // namespace toolkit

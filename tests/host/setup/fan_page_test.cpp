#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/fans/fan_plot.h"
#include "gui/setup/hardware/edited_value.h"
#include "gui/setup/hardware/fan_data.h"
#include "gui/toolkit/widgets/fan_curve_editor.h"
#include "platform/variables/fan_variables.h"
#include "tests/support/setup_machine.h"

namespace setup {
namespace {

class FanPageTest : public testing::Test {
 protected:
  void OpenPage() {
    machine_.EnterSetup();
    machine_.Press(SCAN_F6);
    ASSERT_TRUE(machine_.Shows(u"Vanta Control"));
  }

  static toolkit::CFanCurveEditor& Editor() {
    const PageNode* node = FindNode(*CurrentPage(), [](const PageNode& each) {
      return each.widget_kind == Widget::kFanCurveEditor && each.View()->GetVisible();
    });
    return *node->WidgetAs<toolkit::CFanCurveEditor>();
  }

  static FanCurve Points() { return FromPlot(Editor().GetPoints()); }

  void DragMiddlePoint(int dx, int dy) {
    constexpr int kToCenter = 10;
    const gfx::Point origin = Editor().GetView().GetAbsPosition();
    const gfx::Point point = Editor().GetPoints()[2];
    const gfx::Point from{origin.x + point.x + kToCenter, origin.y + point.y + kToCenter};
    machine_.MovePointer(from.x, from.y);
    machine_.PressButton();
    machine_.MovePointer(from.x + dx, from.y + dy);
    machine_.SavePicture("fan_drag");
    machine_.ReleaseButton();
  }

  static bool IsEnabled(std::u16string_view text) {
    return fake::SetupMachine::Find(text)->view->FindAncestor<toolkit::CControl>()->IsEnabled();
  }

  static const FanRecord& Edited(size_t fan) {
    return (*FindEditedValue<FanSettings>(kFanSettingsVariable))[fan];
  }

  FanSettings Stored() { return *machine_.variables().Get<FanSettings>(kFanSettingsVariable); }

  fake::SetupMachine machine_;
};

TEST_F(FanPageTest, FullSpeedReachesTheFanBeforeAnySave) {
  OpenPage();
  machine_.SavePicture("fan_standard");
  EXPECT_EQ(machine_.FocusedText(), u"Standard");
  const int64_t before = machine_.Call([] { return GetSensorValue(Sensor::kCpuFan); });
  machine_.ClickText(u"Full Speed");
  EXPECT_GT(machine_.Call([] { return GetSensorValue(Sensor::kCpuFan); }), before * 5 / 4);
  EXPECT_EQ(Edited(0).control, FanControl::kFullSpeed);
  EXPECT_NE(Stored()[0].control, FanControl::kFullSpeed);

  machine_.Press(SCAN_ESC);
  EXPECT_TRUE(IsAdvancedModeShown());
  machine_.Press(SCAN_F6);
  EXPECT_EQ(machine_.FocusedText(), u"Full Speed");
}

TEST_F(FanPageTest, ADraggedCurveIsUndoneOrAppliedAndSaved) {
  OpenPage();
  machine_.ClickText(u"Manual");
  const FanCurve original = Points();
  EXPECT_FALSE(IsEnabled(u"Undo") || IsEnabled(u"Apply"));

  DragMiddlePoint(-30, 0);
  EXPECT_TRUE(IsEnabled(u"Undo") && IsEnabled(u"Apply"));
  DragMiddlePoint(30, 0);
  EXPECT_FALSE(IsEnabled(u"Undo") || IsEnabled(u"Apply"));

  for (const char16_t* way_back : {u"Undo", u"Manual"}) {
    DragMiddlePoint(-30, -20);
    machine_.ClickText(way_back);
    EXPECT_EQ(Points(), original);
  }

  DragMiddlePoint(-30, -20);
  const FanCurve dragged = Points();
  EXPECT_EQ(dragged.temperature[2], original.temperature[2] - 6);
  machine_.ClickText(u"Apply");
  EXPECT_FALSE(IsEnabled(u"Apply"));
  machine_.ClickText(u"Exit (ESC)");
  machine_.Press(SCAN_F10);
  machine_.Press(fake::kEnter);
  EXPECT_EQ(Stored()[0].middle_temperature[kPwmFan], dragged.temperature[2]);

  OpenPage();
  EXPECT_EQ(machine_.FocusedText(), u"Manual");
  EXPECT_EQ(Points(), dragged);
}

TEST_F(FanPageTest, OnlyADcChassisFanCanBeLeftOff) {
  OpenPage();
  machine_.ClickText(u"DC");
  machine_.ClickText(u"Manual");
  EXPECT_EQ(Edited(0).control, FanControl::kDc);
  EXPECT_FALSE(machine_.Shows(u"Fan off"));

  machine_.ClickText(u"CHA2 FAN");
  EXPECT_EQ(machine_.FocusedText(), u"Standard");
  EXPECT_FALSE(machine_.Shows(u"Fan off"));
  machine_.ClickText(u"DC");
  EXPECT_FALSE(IsEnabled(u"Fan off"));
  machine_.ClickText(u"Manual");
  machine_.Press(SCAN_RIGHT);
  machine_.Press(fake::kEnter);
  machine_.SavePicture("fan_off");
  EXPECT_EQ(Edited(2).fan_off, 0);
  machine_.ClickText(u"Apply");
  EXPECT_EQ(Edited(2).fan_off, 1);
  EXPECT_EQ(Edited(1).fan_off, 0);

  machine_.ClickText(u"PWM");
  EXPECT_FALSE(machine_.Shows(u"Fan off"));
  EXPECT_FALSE(Editor().GetStepFlag());
}

TEST_F(FanPageTest, ASavedFanOffSurvivesATripThroughPwm) {
  machine_.EnterSetup();
  machine_.Call([] {
    FanRecord& record = (*FindEditedValue<FanSettings>(kFanSettingsVariable))[2];
    record.control = FanControl::kDc;
    record.profile = static_cast<uint8_t>(FanProfile::kManual);
    record.fan_off = 1;
  });
  machine_.Press(SCAN_F6);
  machine_.ClickText(u"CHA2 FAN");
  EXPECT_TRUE(Editor().GetStepFlag());

  machine_.ClickText(u"PWM");
  EXPECT_FALSE(Editor().GetStepFlag());
  machine_.ClickText(u"DC");
  EXPECT_TRUE(Editor().GetStepFlag());
  EXPECT_EQ(Edited(2).fan_off, 1);
}

TEST_F(FanPageTest, OptimizeAllBringsTheCalibratedDutyIntoTheCurve) {
  OpenPage();
  machine_.ClickText(u"Manual");
  EXPECT_EQ(DutyToPercent(Points().duty[0]), 20U);
  machine_.ClickText(u"Optimize All");
  const auto least = *machine_.variables().Get<FanCalibrateData>(kFanCalibrateDataVariable);
  EXPECT_EQ(DutyToPercent(Points().duty[0]), least[0]);
  EXPECT_GE(DutyToPercent(Points().duty[1]), least[0]);
  EXPECT_EQ(machine_.FocusedText(), u"Manual");
}

TEST_F(FanPageTest, TheControlsRestWhileAFanIsChosenByKeyboard) {
  OpenPage();
  machine_.Type(u"\t\t");
  machine_.Press(SCAN_DOWN);
  machine_.Press(SCAN_DOWN);
  EXPECT_EQ(machine_.FocusedText(), u"CHA1 FAN");
  EXPECT_FALSE(IsEnabled(u"Turbo"));
  machine_.SavePicture("fan_choosing");
  machine_.Press(fake::kEnter);
  machine_.Press(SCAN_RIGHT);
  machine_.Press(fake::kEnter);
  EXPECT_EQ(Edited(1).profile, static_cast<uint8_t>(FanProfile::kSilent));
  EXPECT_EQ(Edited(0).profile, static_cast<uint8_t>(FanProfile::kStandard));
}

}  // namespace
}  // namespace setup

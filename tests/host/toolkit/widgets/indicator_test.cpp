/*
 * Checks the widgets that display a changing value: clock, progress bar, spinner and gauge, with a
 * titled image for font scaling. Values come from the simulated real-time clock or are set
 * directly, and the results are read from labels, angles and pixel counts. Simulated time has to
 * pass with RunFor before a timed update shows. Two tests also take a widget off the desktop while
 * its updates are running.
 */
#include "gui/toolkit/widgets/clock_widget.h"
#include "gui/toolkit/widgets/progress_bar.h"
#include "gui/toolkit/widgets/scale.h"
#include "gui/toolkit/widgets/spinner.h"
#include "gui/toolkit/widgets/titled_image.h"
#include "platform/uefi/tables.h"
#include "tests/host/toolkit/widgets/picture_fixture.h"

namespace toolkit {
namespace {

using IndicatorTest = PictureTest;

// The assertion macro needs a function that returns void, and a failure leaves this helper but not
// the calling test.
void SetDate(uint16_t year, uint8_t month, uint8_t day) {
  EFI_TIME time{.Year = year, .Month = month, .Day = day, .Hour = 20, .Minute = 8};
  ASSERT_EQ(RuntimeServices().SetTime(&time), EFI_SUCCESS);
}

TEST_F(IndicatorTest, TheClockShowsTheDateAtOnceAndKeepsItWhenAReadFails) {
  SetDate(2017, 1, 1);
  auto& clock = AddControl<CClock>(Desktop(), {{PropWidth, 170}, {PropHeight, 36}});
  EXPECT_EQ(clock.GetDateLabel().GetText(), u"01/01/2017");
  EXPECT_EQ(clock.GetWeekdayLabel().GetText(), u"Sunday");
  EXPECT_EQ(clock.GetTimeLabel().GetText(), u"20:08");

  SetDate(2000, 2, 29);
  // The clock picks up a new date within this time, so the same wait after the fault spans a read
  // that fails.
  RunFor(200ms);
  EXPECT_EQ(clock.GetWeekdayLabel().GetText(), u"Tuesday");
  machine_.real_time_clock().read_fault().FailAlways();
  RunFor(200ms);
  EXPECT_EQ(clock.GetDateLabel().GetText(), u"02/29/2000");

  App().SetFocus(&clock.GetView());
  Click({20, 10});
  Click({160, 8});  // Its button.
  Press(fake::kEnter);
  EXPECT_EQ(TakeEventCodes(), std::vector(3, EventCode::kActivated));
  clock.GetView().RemoveFromParent();
  // Time runs on after the removal to show that no pending update still reaches the clock.
  RunFor(200ms);
}

class LargeScreenTest : public PictureTest {
 protected:
  LargeScreenTest() : PictureTest{{2048, 1536}} {}
};

TEST_F(LargeScreenTest, PlacesAndFontsAreScaledOnce) {
  const auto& clock = AddControl<CClock>(Desktop(), {{PropWidth, 170}, {PropHeight, 36}});
  EXPECT_EQ(clock.GetWeekdayLabel().GetView().GetY(), 37);
  const auto& image = AddControl<CTitledImage>(Desktop(), {{PropFontSize, 10}});
  // Scaling twice would give 40.
  EXPECT_EQ(image.GetTitle().GetFontSize(), 20);
}

TEST_F(IndicatorTest, TheProgressBarFillsItsShare) {
  auto& bar = AddControl<CProgressBar>(Desktop(), {{PropWidth, 302}, {PropHeight, 10}});
  const auto filled = [this] { return CountPixels({0, 5, 1024, 6}, theme::kProgressFill); };
  EXPECT_EQ(filled(), 0U);

  struct Case {
    uint32_t value;
    uint64_t maximum;
    size_t pixels;
  };
  // The fill has 300 columns, two fewer than the bar, and moves in whole percents: 3 of 7 is 42%,
  // thus 126 columns and not 128. A maximum of 0 counts as 100, and a value above the maximum
  // fills the bar. The fourth case needs arithmetic wider than 32 bits.
  for (const Case& each : {Case{3, 7, 126},
                           {40, 0, 120},
                           {900, 200, 300},
                           {0x8000'0000, 0x1'0000'0000, 150},
                           {50, 200, 75}}) {
    bar.SetValue(NumberLimits{.maximum = each.maximum});
    bar.SetDisplayData(each.value);
    EXPECT_EQ(filled(), each.pixels) << each.value;
  }
  bar.GetView().SetWidth(602);
  // The last value, 50 of 200, is kept: a quarter of 600 columns.
  EXPECT_EQ(filled(), 150U);
}

TEST_F(IndicatorTest, TheSpinnerCyclesItsFramesOrTurnsItsPicture) {
  auto& spinner = AddControl<CSpinner>(Desktop(), {{PropWidth, 30}, {PropHeight, 30}});
  std::vector<int> shown{PictureAt(15, 15)};
  spinner.SetRunning(true);
  while (shown.size() < 7) {
    RunFor(10ms);
    // Records changes alone, so the result does not depend on how long a frame lasts, provided it
    // lasts longer than one 10 ms step.
    if (PictureAt(15, 15) != shown.back()) shown.push_back(PictureAt(15, 15));
  }
  EXPECT_EQ(shown, (std::vector{1844, 1843, 1842, 1841, 1840, 1839, 1844}));

  spinner.SetRunning(false);
  spinner.SetStyle(SpinnerStyle::kTenFrames);
  EXPECT_EQ(PictureAt(15, 15), 1854);

  spinner.SetTurningImage(9);
  spinner.SetStepCallback([&spinner](uint64_t steps) {
    EXPECT_EQ(spinner.GetAngle(), steps * 24 % 360);
    // Step 15 completes the circle, so step 16 is back at 24 degrees. The spinner is then removed
    // from inside its own callback, and after that the test may look at it only through the weak
    // reference.
    if (steps == 16) spinner.GetView().RemoveFromParent();
  });
  const Weak<CSpinner> alive{&spinner};
  spinner.SetRunning(true);
  RunFor(100ms);
  EXPECT_EQ(PictureAt(15, 15), 9);
  EXPECT_NE(PictureAt(0, 0), 9);
  RunFor(1s);
  EXPECT_FALSE(alive);
}

TEST_F(IndicatorTest, TheGaugeTurnsItsNeedleToTheValue) {
  auto& gauge = AddControl<CScale>(
      Desktop(), {{PropWidth, 200}, {PropHeight, 200}, {PropScaleMin, 135}, {PropScaleMax, 405}});
  gauge.SetValueType(ValueType::kUint16);
  // The needle runs 90 degrees ahead of the scale's limits: 135 + 90 = 225 at value 0. The sweep
  // of 270 degrees over 900 units puts 450 at 225 + 135 = 360.
  for (const auto& [value, angle] : {std::pair{0, 225}, {900, 495}, {450, 360}}) {
    gauge.SetDisplayData(value);
    EXPECT_EQ(gauge.GetNeedleAngle(), angle);
  }
  EXPECT_EQ(gauge.GetValueLabel().GetText(), u"450");
  // The ticks of 0 and 900 flank the gap at the bottom.
  EXPECT_EQ(PixelAt(46, 153), theme::kGaugeMajorTick);
  EXPECT_EQ(PixelAt(153, 153), theme::kGaugeMajorTick);
  // About as far from the centre as the two ticks, but straight below it, where the background
  // must show through.
  EXPECT_EQ(PixelAt(100, 177), PixelAt(500, 500));
}

}  // namespace
}  // namespace toolkit

/*
 * Shows seven fans and pumps with their speeds, next to the processor fan's curve. The constructor
 * lays out a row of nodes for each fan, and Part finds a node in such a row again by the fan's
 * number. ReadSpeed updates one row's text and icon, so the caller can spread the slow readings
 * over time; Refresh does them in one go. UpdateChart scales the working curve down from the curve
 * editor's pixels.
 */
#include "gui/setup/easy_mode/fan_panel.h"

#include "gui/setup/advanced/extensions.h"
#include "gui/setup/easy_mode/card.h"
#include "gui/setup/fans/fan_plot.h"
#include "gui/setup/hardware/fan_data.h"
#include "gui/setup/hardware/summary_texts.h"
#include "gui/setup/hardware/text_colors.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/toolkit/runtime/layout_scale.h"
#include "gui/toolkit/widgets/chart.h"
#include "gui/toolkit/widgets/curve_rules.h"
#include "gui/toolkit/widgets/spinner.h"
#include "resources/strings/easy_mode.h"

namespace setup {
namespace {

using toolkit::CSpinner;
using toolkit::SpinnerStyle;

// The fans' rows take the IDs from kFirstFan upwards, here 5 to 11, so it has to stay the last
// entry.
enum Link : LinkId { kChart = 1, kIcon, kName, kSpeed, kFirstFan };

constexpr uint16_t kStoppedFanPicture = 1837;
constexpr uint16_t kPumpPicture = 2585;
constexpr uint16_t kChartGrid = 4425;
constexpr int64_t kFastRpm = 1000;

struct Fan {
  Summary summary;
  EFI_STRING_ID name;
  bool is_pump = false;
};

// The position in this table is the fan number that ReadSpeed takes, and it also decides the row's
// place on the card.
constexpr Fan kFans[FanPanel::kFanCount] = {
    {Summary::kCpuFan, str::EasyCpuFan},
    {Summary::kChassisFan1, str::EasyChassisFan1},
    {Summary::kChassisFan2, str::EasyChassisFan2},
    {Summary::kChassisFan3, str::EasyChassisFan3},
    {Summary::kCpuOptionalFan, str::EasyCpuOptionalFan},
    {Summary::kWaterPump, str::EasyWaterPump, true},
    {Summary::kAioPump, str::EasyAioPump, true},
};

constexpr int kFansPerColumn = 4;
constexpr Box kFirstFanBox{card::kMargin, 40, 172, 48};

constexpr ItemRow kFanRow[] = {
    {.widget = Widget::kPage, .box = kFirstFanBox},
    {.link = kIcon, .widget = Widget::kSpinner, .box = {0, 6, 32, 32}},
    {.link = kName, .box = {42, 3, 128, 18}, .style = style::kCaption},
    {.link = kSpeed, .box = {42, 20, 128, 20}, .style = style::kText<15, theme::kText>},
};

constexpr Box kChartBox{371, 29, 270, 169};
constexpr int kPlotWidth = 236;
constexpr int kPlotHeight = 143;
constexpr toolkit::ChartSeries kCurveSeries{.show_curve = true};
// The margins centre the plot in its box: (270 - 236) / 2 = 17 at the sides and (169 - 143) / 2 =
// 13 above and below.
constexpr LayoutRow kChartLayout[] = {{PropSeriesData, &kCurveSeries},
                                      {PropPlotMargin3, (kChartBox.width - kPlotWidth) / 2},
                                      {PropPlotMargin4, (kChartBox.height - kPlotHeight) / 2}};

struct AxisLabel {
  const char16_t* text;
  Box box;
};

// The labels are centred on the plot's ends and middle. For 0°C that is 366 + 22 = 388, which
// equals 371 + 17; 100°C lies 236 further on, at 624. A change to the chart's box or plot size has
// to be repeated here.
constexpr AxisLabel kAxisLabels[] = {
    {u"100%", {626, 34, 44, 16}},  {u"50%", {626, 105, 44, 16}},   {u"0°C", {366, 187, 44, 16}},
    {u"50°C", {484, 187, 44, 16}}, {u"100°C", {602, 187, 44, 16}},
};

constexpr ItemRow kCard[] = {
    card::Card({0, 437, 726, 246}),
    card::Heading(str::EasyFanProfile, 340),
    card::Heading(str::EasyCpuFan, 300, 388),
    {.widget = Widget::kImage, .image = kChartGrid, .box = kChartBox},
    {.link = kChart, .widget = Widget::kChart, .box = kChartBox, .style = kChartLayout},
    {.widget = Widget::kButton,
     .text = str::EasyFanControl,
     .box = {416, 207, 180, 28},
     .style = style::kButton,
     .handler = RunBarButton<BarButton::kFanControl>},
};

// From the pixels of the curve editor.
gfx::Point ShrinkToChart(gfx::Point point) {
  // Screen y grows downwards, so the duty is taken from 100: full duty gives 0, none gives the
  // whole plot height. Without scaling, 50 degrees lie at 236 * 50 / 100 = 118.
  constexpr int kAxisEnd = 100;
  return {toolkit::ScaleX(kPlotWidth) * toolkit::TemperatureAt(point.x) / kAxisEnd,
          toolkit::ScaleY(kPlotHeight) * (kAxisEnd - toolkit::DutyPercentAt(point.y)) / kAxisEnd};
}

}  // namespace

FanPanel::FanPanel(PageNode& page) : card_{AppendItems(page, kCard)} {
  for (const auto& [text, box] : kAxisLabels) {
    AppendItem(
        card_,
        {.box = box, .style = style::kText<11, theme::kTextMuted>, .layout = style::kCentered})
        .item.value = text;
  }
  for (int index = 0; const Fan& fan : kFans) {
    PageNode& row = AppendItems(card_, kFanRow);
    row.link = kFirstFan + index;
    // Fills the columns from top to bottom. Fan 5 gets column 5 / 4 = 1 and row 5 % 4 = 1, hence x
    // = 18 + 172 = 190 and y = 40 + 48 = 88.
    row.SetProperty({PropX, kFirstFanBox.x + index / kFansPerColumn * kFirstFanBox.width});
    row.SetProperty({PropY, kFirstFanBox.y + index % kFansPerColumn * kFirstFanBox.height});
    NodeAt(row, kName).item.text = fan.name;
    ++index;
  }
}

// The links of the icon, name and speed repeat in each row, so the row is looked up first.
PageNode& FanPanel::Part(size_t fan, LinkId link) const {
  return NodeAt(NodeAt(card_, kFirstFan + fan), link);
}

void FanPanel::Refresh() {
  for (size_t fan = 0; fan < kFanCount; ++fan) ReadSpeed(fan);
  UpdateChart();
}

void FanPanel::ReadSpeed(size_t fan) {
  // Stays 0 if no speed is delivered, and the fan then counts as stopped.
  int64_t rpm = 0;
  const auto text = GetSummaryText(kFans[fan].summary, &rpm);
  SetNodeValue(Part(fan, kSpeed), text.value_or(std::u16string{kNotAvailable}));

  CSpinner& icon = *Part(fan, kIcon).WidgetAs<CSpinner>();
  // A pump keeps its still picture at any speed. A fan at 800 rpm turns with ten frames, one at
  // 1000 rpm with six.
  const bool turns = rpm != 0 && !kFans[fan].is_pump;
  const uint16_t still_picture = kFans[fan].is_pump ? kPumpPicture : kStoppedFanPicture;
  icon.SetFixedImage(turns ? 0 : still_picture);
  icon.SetStyle(rpm < kFastRpm ? SpinnerStyle::kTenFrames : SpinnerStyle::kSixFrames);
  // The icon is switched on a change alone, so a fan that keeps turning is not started again by
  // each reading.
  if (turns != icon.IsRunning()) icon.SetRunning(turns);
}

void FanPanel::UpdateChart() {
  const FanCurveTable* curves = WorkingFanTable(Sensor::kCpuFan);
  // Without a table the chart keeps the curve it has.
  if (!curves) return;
  toolkit::CurveTable table = ToPlot(*curves);
  for (toolkit::Curve& curve : table.curves) {
    for (gfx::Point& point : curve) point = ShrinkToChart(point);
  }
  NodeAt(card_, kChart).WidgetAs<toolkit::CChart>()->SetCurveTable(table);
}

// The next Refresh starts the icons again, because ReadSpeed then finds them not running.
void FanPanel::StopIcons() {
  for (size_t fan = 0; fan < kFanCount; ++fan) {
    Part(fan, kIcon).WidgetAs<CSpinner>()->SetRunning(false);
  }
}

}  // namespace setup

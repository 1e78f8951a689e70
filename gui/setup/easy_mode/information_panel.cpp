/*
 * Shows a description of the system, a temperature graph and three readings. The constructor gives
 * the text nodes functions that fetch their values, so an update of a node reads its sensor
 * afresh. Read updates one of the two readings in kReadings. The processor's temperature is left
 * to AdvanceGraph, which keeps the figure in step with the graph. The graph's methods work on the
 * chart widget and need it to exist.
 */
#include "gui/setup/easy_mode/information_panel.h"

#include <algorithm>

#include "gui/setup/easy_mode/card.h"
#include "gui/setup/hardware/sensors.h"
#include "gui/setup/hardware/summary_texts.h"
#include "gui/setup/hardware/text_colors.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/toolkit/widgets/chart.h"
#include "platform/hii/strings.h"
#include "resources/strings/easy_mode.h"

namespace setup {
namespace {

enum Link : LinkId { kSystem = 1, kGraph, kCpuTemperature, kCoreVoltage, kBoardTemperature };

constexpr uint16_t kGraphGrid = 4420;
// The scale is also the upper limit to which SampleTemperature clamps.
constexpr toolkit::ChartSeries kTemperatures{.full_scale = 100};
constexpr LayoutRow kGraphLayout[] = {{PropSeriesData, &kTemperatures},
                                      {PropLineColor, theme::kHeading}};
constexpr auto& kReading = style::kText<20, theme::kText>;
constexpr Box kGraphBox{316, 36, 200, 80};

constexpr ItemRow kCard[] = {
    card::Card({0, 78, 726, 128}),
    card::Heading(str::EasyInformation, 290),
    {.link = kSystem,
     .box = {card::kMargin, 36, 292, 86},
     .style = style::kText<13, theme::kText>,
     .layout = style::kParagraph},

    card::Heading(str::EasyCpuTemperature, 210, kGraphBox.x),
    {.widget = Widget::kImage, .image = kGraphGrid, .box = kGraphBox},
    {.link = kGraph, .widget = Widget::kChart, .box = kGraphBox, .style = kGraphLayout},
    {.link = kCpuTemperature,
     .box = {420, 39, 90, 24},
     .style = kReading,
     .layout = style::kRightAligned},

    {.text = str::EasyCoreVoltage, .box = {534, 16, 186, 18}, .style = style::kCaption},
    {.link = kCoreVoltage, .box = {534, 34, 186, 26}, .style = kReading},
    {.text = str::EasyBoardTemperature, .box = {534, 70, 186, 18}, .style = style::kCaption},
    {.link = kBoardTemperature, .box = {534, 88, 186, 26}, .style = kReading},
};

// The position here is the number that Read takes.
constexpr Link kReadings[InformationPanel::kReadingCount] = {kCoreVoltage, kBoardTemperature};

std::u16string TextOf(Summary summary) {
  return GetSummaryText(summary).value_or(std::u16string{kNotAvailable});
}

// Turns each summary into a function of its own without arguments, which is the form that `fetch`
// is given.
template <Summary Which>
toolkit::Value Fetch() {
  return TextOf(Which);
}

toolkit::Value DescribeSystem() {
  // The last two lines switch colour between label and value. The ten placeholders take the
  // arguments by position, so a change to one needs the same change to the other.
  return FormatString(u"%s\n%s\n%s%s%s%s\n%s%s%s%s", TextOf(Summary::kBoardAndVersion),
                      TextOf(Summary::kCpuName), kLabelColor, GetLocalizedString(str::EasySpeed),
                      kValueColor, TextOf(Summary::kCpuClock), kLabelColor,
                      GetLocalizedString(str::EasyMemory), kValueColor,
                      TextOf(Summary::kMemorySizeAndClock));
}

// Clamping comes before the narrowing to 16 bits: a reading of -1 becomes 0 instead of 65535, and
// 120 becomes 100.
uint16_t SampleTemperature() {
  return std::clamp<int64_t>(GetSensorValue(Sensor::kCpuTemperature), 0, kTemperatures.full_scale);
}

}  // namespace

InformationPanel::InformationPanel(PageNode& page) : card_{AppendItems(page, kCard)} {
  NodeAt(card_, kSystem).item.fetch = DescribeSystem;
  NodeAt(card_, kCpuTemperature).item.fetch = Fetch<Summary::kCpuTemperature>;
  NodeAt(card_, kCoreVoltage).item.fetch = Fetch<Summary::kCoreVoltage>;
  NodeAt(card_, kBoardTemperature).item.fetch = Fetch<Summary::kBoardTemperature>;
}

// `reading` must be below kReadingCount; it is used as an index without a check.
void InformationPanel::Read(size_t reading) { UpdateNodeText(NodeAt(card_, kReadings[reading])); }

void InformationPanel::StartGraph() {
  const std::span samples = NodeAt(card_, kGraph).WidgetAs<toolkit::CChart>()->Samples();
  // The sensor is read once, and the whole span gets that value.
  std::fill(samples.begin(), samples.end(), SampleTemperature());
}

void InformationPanel::AdvanceGraph() {
  NodeAt(card_, kGraph).WidgetAs<toolkit::CChart>()->AppendSample(SampleTemperature());
  UpdateNodeText(NodeAt(card_, kCpuTemperature));
}

}  // namespace setup

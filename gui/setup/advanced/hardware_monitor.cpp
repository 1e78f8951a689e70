#include "gui/setup/advanced/hardware_monitor.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/hardware/summary_texts.h"
#include "gui/setup/hardware/text_colors.h"
#include "gui/setup/pages/item_table.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/pictures.h"
#include "gui/setup/pages/styles.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/runtime/application.h"
#include "resources/strings/frame.h"

namespace setup {
namespace {

struct Reading {
  EFI_STRING_ID label;
  Summary summary;
};

struct Group {
  EFI_STRING_ID heading;
  std::span<const Reading> readings;
};

constexpr Reading kCpuReadings[] = {
    {str::MonitorCpuFrequency, Summary::kCpuClock},
    {str::MonitorCpuTemperature, Summary::kCpuTemperature},
    {str::MonitorBaseClock, Summary::kBaseClock},
    {str::MonitorRatio, Summary::kCpuRatio},
    {str::MonitorCoreVoltage, Summary::kCoreVoltage},
};

constexpr Reading kMemoryReadings[] = {
    {str::MonitorMemoryFrequency, Summary::kMemoryClock},
    {str::MonitorMemoryVoltage, Summary::kMemoryVoltage},
    {str::MonitorMemoryCapacity, Summary::kMemorySize},
};

constexpr Reading kRailReadings[] = {
    {str::Monitor12V, Summary::kRail12V},
    {str::Monitor5V, Summary::kRail5V},
    {str::Monitor3V3, Summary::kRail3V},
};

constexpr Group kGroups[] = {
    {str::MonitorCpu, kCpuReadings},
    {str::MonitorMemory, kMemoryReadings},
    {str::MonitorVoltage, kRailReadings},
};

constexpr uint16_t kMonitorIcon = 769;
constexpr int kTimerPeriod = 2;

// Cells lie two to a line; an odd last one takes the whole line.
constexpr int kFirstGroupY = 50;
constexpr int kLeft = 10;
constexpr int kColumnStep = 84;
constexpr int kCellWidth = 82;
constexpr int kWideCellWidth = 162;
constexpr int kTextHeight = 18;
constexpr int kHeadingStep = 32;
constexpr int kLineStep = 50;
constexpr int kRuleStep = 14;

struct HardwareMonitor {
  struct Cell {
    Summary summary;
    PageNode* value;
    std::optional<std::u16string> text;  // Read, but not shown yet.
  };

  std::vector<Cell> cells;
  size_t next = 0;
};

HardwareMonitor& Monitor() { return SessionState<HardwareMonitor>(); }

void ShowReadings() {
  for (const HardwareMonitor::Cell& cell : Monitor().cells) {
    if (cell.text && *cell.text != cell.value->item.value.Text())
      SetNodeValue(*cell.value, *cell.text);
  }
}

// Sensors are slow, so each tick reads one; the tick after the last shows them all.
void RefreshHardwareMonitorValue() {
  PointerDeviceProtocol* const pointer = toolkit::CApplication::GetInstance().GetPointerProtocol();
  if (!IsAdvancedModeShown() || (pointer && pointer->IsBusy())) return;
  HardwareMonitor& monitor = Monitor();
  if (monitor.next < monitor.cells.size()) {
    HardwareMonitor::Cell& cell = monitor.cells[monitor.next++];
    cell.text = GetSummaryText(cell.summary);
  } else {
    ShowReadings();
    monitor.next = 0;
  }
}

void OnPanelEvent(ItemRecord& /*panel*/, toolkit::ControlEvent& event) {
  if (event.code == toolkit::EventCode::kTimer) RefreshHardwareMonitorValue();
}

constexpr LayoutRow kPanelLayout[] = {{PropTimerPeriod, kTimerPeriod}};

constexpr ItemRow kPanel[] = {
    {.widget = Widget::kPage,
     .box = {844, 80, 180, 608},
     .layout = kPanelLayout,
     .on_event = OnPanelEvent},
    {.widget = Widget::kImage, .image = kMonitorIcon, .box = {kLeft - 1, 14, 18, 18}},
    {.text = str::HardwareMonitor,
     .box = {31, 2, 148, 42},
     .style = style::kText<16, theme::kText>},
};

void AppendCell(PageNode& panel, const Reading& reading, Box line) {
  AppendItem(panel, {.text = reading.label, .box = line, .style = style::kCaption});
  line.y += kTextHeight;
  PageNode& value = AppendItem(panel, {.box = line, .style = style::kText<12, theme::kText>});
  value.item.value = std::u16string{kNotAvailable};
  Monitor().cells.push_back({reading.summary, &value, GetSummaryText(reading.summary)});
}

// Returns the y below the group.
int AppendGroup(PageNode& panel, const Group& group, int y) {
  AppendItem(
      panel,
      {.text = group.heading, .box = {kLeft, y, kWideCellWidth, 24}, .style = style::kHeading});
  y += kHeadingStep;
  for (auto rest = group.readings; !rest.empty(); y += kLineStep) {
    const bool is_pair = rest.size() > 1;
    AppendCell(panel, rest[0], {kLeft, y, is_pair ? kCellWidth : kWideCellWidth, kTextHeight});
    if (is_pair) AppendCell(panel, rest[1], {kLeft + kColumnStep, y, kCellWidth, kTextHeight});
    rest = rest.subspan(is_pair ? 2 : 1);
  }
  return y;
}

}  // namespace

void AppendHardwareMonitor(PageNode& root) {
  PageNode& panel = AppendItems(root, kPanel);
  int y = kFirstGroupY;
  for (const Group& group : kGroups) {
    if (y != kFirstGroupY) {
      AppendItem(panel, {.widget = Widget::kImage,
                         .image = picture::kRule,
                         .box = {kLeft, y, kWideCellWidth, 1}});
      y += kRuleStep;
    }
    y = AppendGroup(panel, group, y);
  }
  ShowReadings();
}

}  // namespace setup

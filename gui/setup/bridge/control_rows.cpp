#include "gui/setup/bridge/control_rows.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "gui/setup/bridge/control_values.h"
#include "gui/setup/bridge/list_entries.h"
#include "gui/setup/bridge/page_lookup.h"
#include "gui/setup/bridge/row_layouts.h"
#include "gui/setup/hardware/memory_readouts.h"
#include "gui/setup/pages/item_table.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/pictures.h"
#include "gui/setup/pages/styles.h"
#include "platform/base/instance.h"

namespace setup {
namespace {

using forms::SETUP_CONTROL;
using namespace row_layout;  // NOLINT(google-build-using-namespace)

// Forms of the board's formset whose rows are special.
constexpr uint16_t kOverclockingForm = 10009;
constexpr uint16_t kMonitorForm = 10013;
constexpr uint16_t kSmallPrintForm = 10075;
constexpr uint16_t kMemoryTimingForm = 10411;

constexpr uint8_t kLiveValueSeconds = 3;
constexpr std::u16string_view kSeparatorPrompt = u":--:";

struct Readout {
  ReadoutColumn column;
  uint16_t image;
  int width;
};
constexpr Readout kChannelReadouts[] = {{ReadoutColumn::kChannelA, kChannelAImage, kReadoutWidth},
                                        {ReadoutColumn::kChannelB, kChannelBImage, kReadoutWidth}};
constexpr Readout kVoltageReadout[] = {
    {ReadoutColumn::kVoltage, kVoltageImage, kVoltageReadoutWidth}};

struct RowFocusListener {
  RowFocusHandler on_focus = nullptr;
};

// Checks and rules are controls too, but have nothing to show.
bool HasRow(const SETUP_CONTROL& control) {
  return control.opcode && control.type != forms::CONTROL_TYPE_NONE &&
         control.type != forms::CONTROL_TYPE_RULE && control.type != forms::CONTROL_TYPE_MENU;
}

bool IsSubtitle(const SETUP_CONTROL& control) {
  return control.opcode.Code() == forms::Op::kSubtitle;
}

bool IsChosenByItsPrompt(const SETUP_CONTROL& control) {
  return control.IsSubmenu() || control.type == forms::CONTROL_TYPE_PASSWORD ||
         control.type == forms::CONTROL_TYPE_ACTION;
}

std::vector<SETUP_CONTROL> ListRowControls(const forms::SETUP_PAGE& page) {
  std::vector<SETUP_CONTROL> controls;
  for (const SETUP_CONTROL& control : page.controls) {
    if (!HasRow(control)) continue;
    if (IsListTemplate(control)) {
      std::ranges::move(MakeListEntries(control), std::back_inserter(controls));
    } else {
      controls.push_back(control);
    }
  }
  return controls;
}

// In seconds; 0 for a control that is not read again by itself.
uint8_t RefreshInterval(const SETUP_CONTROL& control, uint16_t form_id) {
  constexpr int kClockPeriodsPerTick = 5;
  constexpr int kValuePeriodsPerTick = 10;
  const uint8_t period = control.flags.refresh_period;
  if (period == 0) {
    const bool is_reading = form_id == kMonitorForm && control.flags.interactive &&
                            control.type == forms::CONTROL_TYPE_ONE_OF;
    return is_reading ? kLiveValueSeconds : 0;
  }
  switch (control.type) {
    case forms::CONTROL_TYPE_ACTION: return period;
    case forms::CONTROL_TYPE_DATE:
    case forms::CONTROL_TYPE_TIME: return std::max(period / kClockPeriodsPerTick, 1);
    default: return std::max(period / kValuePeriodsPerTick, 1);
  }
}

// Nothing for a control that shows no value.
std::optional<ItemRow> DescribeControlNode(const SETUP_CONTROL& control) {
  const auto field = [](Widget widget, std::span<const LayoutRow> style,
                        std::span<const LayoutRow> layout = {}) {
    return ItemRow{.widget = widget,
                   .box = {0, 0, kValueWidth, kPartHeight},
                   .style = style,
                   .layout = layout};
  };
  switch (control.type) {
    case forms::CONTROL_TYPE_TEXT:
      return ItemRow{.box = {0, 0, kFullWidth - kSpacing - kTextPromptWidth, kPartHeight},
                     .style = style::kBodyText};
    case forms::CONTROL_TYPE_DATE: return field(Widget::kDatePicker, style::kBodyText);
    case forms::CONTROL_TYPE_TIME: return field(Widget::kTimePicker, style::kBodyText);
    case forms::CONTROL_TYPE_ONE_OF: return field(Widget::kComboBox, style::kField);
    case forms::CONTROL_TYPE_CHECKBOX:
      return ItemRow{.widget = Widget::kSwitch, .style = style::kSwitch};
    case forms::CONTROL_TYPE_NUMERIC:
    case forms::CONTROL_TYPE_STRING: return field(Widget::kTextEdit, style::kField, kTextField);
    case forms::CONTROL_TYPE_ORDERED_LIST:
      return ItemRow{.widget = Widget::kOrderedList,
                     .box = {0, 0, kValueWidth, kPartHeight},
                     .style = style::kField,
                     .layout = kOrderedEntries};
    default: return std::nullopt;
  }
}

class RowBuilder {
 public:
  RowBuilder(const SETUP_CONTROL& control, uint16_t form_id)
      : control_{std::make_shared<SETUP_CONTROL>(control)}, form_id_{form_id} {}

  PageNode& AppendTo(PageNode& list) {
    PageNode& row = AppendRow(list);
    if (control_->type == forms::CONTROL_TYPE_TEXT &&
        GetControlPrompt(*control_) == kSeparatorPrompt) {
      AppendItem(row, {.widget = Widget::kSeparator, .box = {0, 0, kFullWidth, PartHeight()}});
      return row;
    }
    if (control_->IsSubmenu()) {
      AppendItem(row, {.widget = Widget::kImage,
                       .image = picture::kSubmenu,
                       .box = {0, 0, kArrowWidth, kPartHeight}});
    }
    const std::span<const Readout> readouts = Readouts();
    std::optional<ItemRow> value;
    if (!IsSubtitle(*control_)) value = DescribeControlNode(*control_);
    AppendPrompt(row, PromptWidth(value.has_value(), readouts));
    for (const Readout& readout : readouts) AppendReadout(row, readout);
    if (value) AppendValue(row, *value);
    return row;
  }

 private:
  bool IsSmallPrint() const {
    return form_id_ == kSmallPrintForm &&
           (IsSubtitle(*control_) || control_->type == forms::CONTROL_TYPE_TEXT);
  }

  int PartHeight() const { return IsSmallPrint() ? kSmallPrintRowHeight : kPartHeight; }

  int PromptWidth(bool has_value, std::span<const Readout> readouts) const {
    if (control_->IsSubmenu()) return kFullWidth - kArrowWidth - kSpacing;
    if (!has_value) return kFullWidth;
    if (control_->type == forms::CONTROL_TYPE_TEXT) return kTextPromptWidth;
    int width = kPromptWidth;
    for (const Readout& readout : readouts) width -= readout.width + kSpacing;
    return width;
  }

  std::span<const Readout> Readouts() const {
    if (form_id_ != kOverclockingForm && form_id_ != kMemoryTimingForm) return {};
    if (control_->type != forms::CONTROL_TYPE_ONE_OF &&
        control_->type != forms::CONTROL_TYPE_STRING) {
      return {};
    }
    const std::optional<ReadoutKind> kind = HasDramReadout(control_->prompt);
    if (!kind) return {};
    if (kind == ReadoutKind::kVoltage) return kVoltageReadout;
    return kChannelReadouts;
  }

  PageNode& AppendPart(PageNode& parent, ItemType type, const ItemRow& description) {
    PageNode& node = AppendItem(parent, description);
    node.item.type = type;
    node.item.control = control_;
    node.clickable = true;
    if (control_->flags.read_only) node.focusable = false;
    return node;
  }

  PageNode& AppendRow(PageNode& list) {
    const int height = IsSmallPrint()          ? kSmallPrintRowHeight
                       : control_->IsSubmenu() ? kLinkRowHeight
                                               : kRowHeight;
    const bool grows = control_->type == forms::CONTROL_TYPE_ORDERED_LIST;
    const LayoutRow centered[] = {{PropPaddingTop, (height - PartHeight()) / 2},
                                  {PropAutoHeight, grows}};
    PageNode& row = AppendPart(list, ItemType::kRow,
                               {.widget = Widget::kScroll,
                                .box = {0, 0, kRowWidth, height},
                                .style = kRow,
                                .layout = centered});
    row.item.refresh_interval = RefreshInterval(*control_, form_id_);
    row.item.refresh_countdown = row.item.refresh_interval;
    row.item.on_event = [&item = row.item](const toolkit::ControlEvent& event) {
      const RowFocusHandler on_focus = Instance<RowFocusListener>().on_focus;
      if (on_focus != nullptr && event.code == toolkit::EventCode::kNotice) {
        on_focus(item, !event.data.IsEmpty());
      }
    };
    return row;
  }

  void AppendPrompt(PageNode& row, int width) {
    ItemRow prompt{.box = {0, 0, width, PartHeight()}, .style = style::kBodyText};
    if (IsChosenByItsPrompt(*control_)) {
      prompt.widget = Widget::kButton;
      prompt.layout = kLink;
    } else if (IsSmallPrint()) {
      prompt.layout = kSmallPrint;
    } else if (IsSubtitle(*control_)) {
      prompt.layout = kSubtitle;
    }
    AppendPart(row, ItemType::kPrompt, prompt);
  }

  void AppendReadout(PageNode& row, const Readout& readout) {
    ItemRecord& item = AppendPart(row, ItemType::kReadout,
                                  {.widget = Widget::kTitledImage,
                                   .image = readout.image,
                                   .box = {0, 0, readout.width, kPartHeight},
                                   .style = kReadout})
                           .item;
    item.fetch = [key = control_->prompt, column = readout.column] {
      return GetDramReadoutText(key, column);
    };
    item.refresh_countdown = item.refresh_interval = kLiveValueSeconds;
  }

  void AppendValue(PageNode& row, ItemRow value) {
    value.value_type = GetControlValueType(*control_);
    if (IsSmallPrint()) {
      value.layout = kSmallPrint;
      value.box.height = PartHeight();
    }
    AppendPart(row, ItemType::kValue, value);
  }

  std::shared_ptr<SETUP_CONTROL> control_;  // One copy for all parts of the row.
  uint16_t form_id_;
};

// Not a row borrowed from another page, as the favourites are.
bool IsControlRow(const PageTree& node) {
  return node->item.type == ItemType::kRow && node->item.control &&
         node->item.control->page_id == node->parent->item.page_id;
}

bool StandsFor(const PageNode* row, const SETUP_CONTROL& control) {
  const SETUP_CONTROL& own = *row->item.control;
  return own.package == control.package && own.type == control.type &&
         own.key_number == control.key_number && own.list_entry == control.list_entry;
}

// Other drivers' forms can have the same ids as the board's.
uint16_t BoardFormIdOf(const forms::SETUP_PAGE& page) {
  return FindPageByFormId(page.form_id) == &page ? page.form_id : 0;
}

// The back row stays in front of the new rows, and a form's further rows behind them.
void ReplaceControlRows(PageNode& list, const std::vector<SETUP_CONTROL>& controls,
                        uint16_t form_id) {
  auto& rows = list.children;
  const size_t place = std::ranges::find_if(rows, IsControlRow) - rows.begin();
  std::erase_if(rows, IsControlRow);
  const size_t kept = rows.size();
  for (const SETUP_CONTROL& control : controls) BuildControlRow(list, control, form_id);
  std::rotate(rows.begin() + place, rows.begin() + kept, rows.end());
  list.Raise(Pending::kRecreate);
}

}  // namespace

void AppendControlRows(PageNode& list, const forms::SETUP_PAGE& page) {
  const uint16_t form_id = BoardFormIdOf(page);
  for (const SETUP_CONTROL& control : ListRowControls(page))
    BuildControlRow(list, control, form_id);
}

PageNode& BuildControlRow(PageNode& list, const SETUP_CONTROL& control, uint16_t form_id) {
  return RowBuilder{control, form_id}.AppendTo(list);
}

bool RebuildSpecialRows(PageNode& form) {
  const forms::SETUP_PAGE* const page = FindPageById(form.item.page_id);
  PageNode* const list =
      FindNode(form, [](const PageNode& node) { return node.item.type == ItemType::kFormContent; });
  if (page == nullptr || list == nullptr) return false;

  std::vector<SETUP_CONTROL> controls = ListRowControls(*page);
  std::vector<PageNode*> rows;
  for (const PageTree& node : list->children) {
    if (IsControlRow(node)) rows.push_back(node.get());
  }
  if (!std::ranges::equal(rows, controls, StandsFor)) {
    ReplaceControlRows(*list, controls, BoardFormIdOf(*page));
    return true;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    *rows[i]->item.control = std::move(controls[i]);
    if (!rows[i]->item.control->list_entry) continue;
    for (const PageTree& part : rows[i]->children) part->Raise(Pending::kRefresh);
  }
  return false;
}

void RegisterRowFocusHandler(RowFocusHandler handler) {
  Instance<RowFocusListener>().on_focus = handler;
}

}  // namespace setup

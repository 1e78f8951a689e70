#include "gui/setup/dialogs/date_time_dialog.h"

#include "gui/setup/dialogs/date_time_fields.h"
#include "gui/setup/dialogs/dialog.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/pages/node_widgets.h"
#include "platform/base/instance.h"
#include "platform/uefi/tables.h"
#include "resources/strings/common.h"
#include "resources/strings/dialogs.h"

namespace setup {
namespace {

using toolkit::ControlEvent;
using toolkit::EventCode;
using toolkit::NumberLimits;
using toolkit::ValueType;

constexpr TimeField kFields[] = {TimeField::kYear, TimeField::kMonth,  TimeField::kDay,
                                 TimeField::kHour, TimeField::kMinute, TimeField::kSecond};

constexpr LinkId LinkOf(TimeField field) {
  return dialog::kFirstOwnLink + static_cast<LinkId>(field);
}

constexpr int kDateY = 306;
constexpr int kTimeY = 386;

constexpr LayoutRow kNameLook[] = {{PropFontSize, 10}};
constexpr LayoutRow kSeparatorLook[] = {{PropFontSize, 24}, {PropTextAlign, TextAlign::kCenter}};
constexpr LayoutRow kFieldLook[] = {{PropFontSize, 18}, {PropAutoKeyboard, true}};

constexpr ItemRow Name(EFI_STRING_ID text, int x, int row_y) {
  return {
      .text = text, .box = {x, row_y + 17, 90}, .style = dialog::look::kText, .layout = kNameLook};
}

constexpr ItemRow Field(TimeField field, int x, int row_y) {
  return {.link = LinkOf(field),
          .widget = Widget::kTextEdit,
          .value_type = ValueType::kUint16,
          .box = {x, row_y + 34, 70, 46},
          .style = style::kField,
          .layout = kFieldLook};
}

constexpr ItemRow Separator(EFI_STRING_ID text, int x, int y) {
  return {.text = text, .box = {x, y, 22}, .style = dialog::look::kText, .layout = kSeparatorLook};
}

constexpr ItemRow kDateTimeDialog[] = {
    dialog::kRoot,
    dialog::kScrim,
    dialog::Band(216, 351),
    dialog::Title({254, 224, 512}, str::DateTimeTitle, style::kCentered),
    dialog::Text({254, 251, 512}, str::DateTimeHint, style::kCentered),

    Name(str::DateTimeMonth, 370, kDateY),
    Field(TimeField::kMonth, 370, kDateY),
    Separator(str::DateSeparator, 440, kDateY + 43),
    Name(str::DateTimeDay, 462, kDateY),
    Field(TimeField::kDay, 462, kDateY),
    Separator(str::DateSeparator, 532, kDateY + 43),
    Name(str::DateTimeYear, 554, kDateY),
    Field(TimeField::kYear, 554, kDateY),

    Name(str::DateTimeHour, 370, kTimeY),
    Field(TimeField::kHour, 370, kTimeY),
    Separator(str::TimeSeparator, 440, kTimeY + 40),
    Name(str::DateTimeMinute, 462, kTimeY),
    Field(TimeField::kMinute, 462, kTimeY),
    Separator(str::TimeSeparator, 532, kTimeY + 40),
    Name(str::DateTimeSecond, 554, kTimeY),
    Field(TimeField::kSecond, 554, kTimeY),

    dialog::Button(dialog::kAccept, str::DateTimeSave, 493, 522),
    dialog::Button(dialog::kCancel, str::Cancel, 633, 522),
};

// A field takes any number of its length; SetTimeField brings it into range.
constexpr NumberLimits LimitsOf(TimeField field) {
  return {.maximum = field == TimeField::kYear ? 9999U : 99U, .step = 1};
}

// Kept between openings, so that a clock that cannot be read shows what it showed last time.
struct DateTimeBuffer {
  EFI_TIME time{};
};

class DateTimeDialog {
 public:
  DateTimeDialog() {
    for (const TimeField field : kFields) {
      ItemRecord& item = dialog_.Node(LinkOf(field)).item;
      item.descriptor = LimitsOf(field);
      item.on_activate = [this, field, &item] { Store(field, item.value.Number()); };
      item.on_event = [this](const ControlEvent& event) {
        if (event.code == EventCode::kEdited) clock_running_ = false;
      };
    }
    dialog_.Root().item.on_event = [this](ControlEvent& event) { OnPageEvent(event); };
    dialog_.Node(dialog::kAccept).item.on_activate = [this] { SaveDateTime(); };
    FollowClock();
  }

  void Run() { dialog_.Run(LinkOf(TimeField::kMonth)); }

 private:
  void OnPageEvent(ControlEvent& event) {
    if (event.code == EventCode::kTimer && clock_running_) FollowClock();
    if (event.code != EventCode::kDismissed) return;
    event.handled = true;
    dialog_.Cancel();
  }

  void FollowClock() {
    if (EFI_TIME now{}; Succeeded(RuntimeServices().GetTime(&now, nullptr))) time_ = now;
    ShowFields();
  }

  void Store(TimeField field, uint64_t value) {
    SetTimeField(time_, field, value);
    ShowFields();
  }

  void ShowFields() {
    for (const TimeField field : kFields) {
      SetNodeValue(dialog_.Node(LinkOf(field)), GetTimeField(time_, field));
    }
  }

  void SaveDateTime() {
    // A field that is still being typed in commits when it loses the focus.
    FocusNode(dialog_.Node(dialog::kAccept));
    if (!IsExistingDate(time_) || Failed(RuntimeServices().SetTime(&time_))) {
      return ShowError(str::SetTimeFailed);
    }
    dialog_.Accept();
  }

  Dialog dialog_{kDateTimeDialog};
  EFI_TIME& time_ = Instance<DateTimeBuffer>().time;
  bool clock_running_ = true;
};

}  // namespace

void OpenDateTimeDialog() { DateTimeDialog{}.Run(); }

}  // namespace setup

#include "gui/toolkit/widgets/clock_widget.h"

#include <iterator>

#include "gui/toolkit/runtime/layout_scale.h"
#include "gui/toolkit/runtime/timer_service.h"
#include "gui/toolkit/text/value_text.h"
#include "platform/base/day_of_week.h"
#include "platform/hii/strings.h"
#include "platform/uefi/tables.h"
#include "resources/strings/indicators.h"

namespace toolkit {
namespace {

constexpr EFI_STRING_ID kWeekdays[] = {str::Sunday,   str::Monday, str::Tuesday, str::Wednesday,
                                       str::Thursday, str::Friday, str::Saturday};

constexpr int kTimeFontSize = 32;
constexpr int kTimeWidth = 82;
constexpr int kTimeHeight = 36;
constexpr int kTimeRise = 2;
constexpr int kDateFontSize = 12;
constexpr int kDateWidth = 70;
constexpr int kDateHeight = 17;  // With room for descenders.
constexpr int kDateDrop = 4;

constexpr LayoutProperty kButton[] = {
    {PropX, kDateWidth + kTimeWidth}, {PropWidth, 18},         {PropHeight, 18},
    {PropFocusable, false},           {PropToggleState, true},
};

CTextLabel& AddLabel(CView& parent, int font_size, int width, int height) {
  auto& label = parent.Add<CTextLabel>();
  label.SetFontSize(ScaleY(font_size));
  label.SetLineGap(0);
  label.SetWrap(false);
  label.SetBreakAtWords(false);
  label.GetView().SetForeColor(theme::kText);
  label.GetView().SetSize(ScaleX(width), ScaleY(height));
  return label;
}

// Most ticks change nothing, and should draw nothing.
void Show(CTextLabel& label, const std::u16string& text) {
  if (label.GetText() != text) label.SetText(text);
}

}  // namespace

CClock::CClock(CView& parent)
    : CPushControl{parent},
      time_label_{AddLabel(GetContentView(), kTimeFontSize, kTimeWidth, kTimeHeight)},
      date_label_{AddLabel(GetContentView(), kDateFontSize, kDateWidth, kDateHeight)},
      weekday_label_{AddLabel(GetContentView(), kDateFontSize, kDateWidth, kDateHeight)},
      button_{GetContentView().Add<CButton>()} {
  GetView().SetFocusable(true);
  button_.ApplyProperties(ScaleProperties(kButton));
  ListenToPart(button_, [this](ControlEvent& /*event*/) { Activate(); });
  CTimerService::GetInstance().AddCallbackTimer([this] { ShowPresentTime(); }, 1, &GetView());
}

void CClock::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const auto& [id, value] : properties) {
    const bool first = id == PropTextPackage0 || id == PropTextId0;
    if (!first && id != PropTextPackage1 && id != PropTextId1) continue;
    const ImageSource& picture = Style().texts[first ? 0 : 1];
    if (picture.IsSet()) button_.GetView().ShowImage(picture);
  }
  if (const auto& font = Style().font_guid) {
    for (CTextLabel* label : {&date_label_, &time_label_, &weekday_label_})
      label->SetFontGuid(font);
  }
  PlaceLabels();
  ShowPresentTime();
}

void CClock::SetState(ControlState state) {
  Base::SetState(state);
  button_.SetState(state);
}

void CClock::UpdateLook() {
  const PerLook<gfx::Color>& colors = Style().text_color;
  const gfx::Color color =
      IsHovered() ? colors.hover : colors[IsFocused() ? Look::kFocused : Look::kNormal];
  if (color == 0) return;
  for (CTextLabel* label : {&date_label_, &time_label_, &weekday_label_}) {
    label->GetView().SetForeColor(color);
  }
}

void CClock::PlaceLabels() {
  const auto place = [](const CTextLabel& label, int x, int middle) {
    label.GetView().SetPosition(x, middle - label.GetView().GetHeight() / 2);
  };
  const int height = GetView().GetHeight();
  place(date_label_, 0, height / 4 + ScaleY(kDateDrop));
  place(weekday_label_, 0, height / 4 + height / 2);
  place(time_label_, ScaleX(kDateWidth), height / 2 - ScaleY(kTimeRise));
}

void CClock::ShowPresentTime() {
  EFI_TIME now{};
  if (Failed(RuntimeServices().GetTime(&now, nullptr))) return;
  Show(date_label_, ValueToText(now, ValueType::kDate).value_or(u""));
  Show(time_label_, ValueToText(now, ValueType::kShortTime).value_or(u""));
  const auto weekday = static_cast<size_t>(GetDayOfWeek(now.Year, now.Month, now.Day));
  if (weekday < std::size(kWeekdays)) Show(weekday_label_, GetLocalizedString(kWeekdays[weekday]));
}

}  // namespace toolkit

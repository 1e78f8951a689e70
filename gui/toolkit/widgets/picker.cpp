#include "gui/toolkit/widgets/picker.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/layouts/grid_layout.h"
#include "gui/toolkit/runtime/layout_scale.h"
#include "gui/toolkit/text/value_text.h"
#include "gui/toolkit/widgets/button.h"
#include "gui/toolkit/widgets/chevron.h"
#include "platform/base/format.h"
#include "platform/hii/strings.h"
#include "resources/strings/common.h"
#include "resources/strings/widgets.h"

namespace toolkit {
namespace {

// In design units.
constexpr gfx::Point kDefaultFieldSize{72, 30};

// A property of the picker, and what it is to a button.
struct Forwarding {
  PropertyId from;
  PropertyId to;
};

using ButtonPictures = std::array<Forwarding, 9>;

constexpr ButtonPictures PicturesFrom(ImageProperties normal, ImageProperties hover,
                                      ImageProperties focused) {
  return {{{normal.file, PropImageFile},
           {normal.package, PropImagePackage},
           {normal.id, PropImageId},
           {hover.file, PropHoverImageFile},
           {hover.package, PropHoverImagePackage},
           {hover.id, PropHoverImageId},
           {focused.file, PropFocusImageFile},
           {focused.package, PropFocusImagePackage},
           {focused.id, PropFocusImageId}}};
}

constexpr ButtonPictures kUpPictures = PicturesFrom(
    {PropUpFile, PropUpPackage, PropUpId}, {PropUpHoverFile, PropUpHoverPackage, PropUpHoverId},
    {PropUpFocusFile, PropUpFocusPackage, PropUpFocusId});
constexpr ButtonPictures kDownPictures =
    PicturesFrom({PropDownFile, PropDownPackage, PropDownId},
                 {PropDownHoverFile, PropDownHoverPackage, PropDownHoverId},
                 {PropDownFocusFile, PropDownFocusPackage, PropDownFocusId});
constexpr ButtonPictures kSetPictures =
    PicturesFrom({PropSetFile, PropSetPackage, PropSetId},
                 {PropSetHoverFile, PropSetHoverPackage, PropSetHoverId},
                 {PropSetFocusFile, PropSetFocusPackage, PropSetFocusId});
constexpr ButtonPictures kCancelPictures =
    PicturesFrom({PropCancelFile, PropCancelPackage, PropCancelId},
                 {PropCancelHoverFile, PropCancelHoverPackage, PropCancelHoverId},
                 {PropCancelFocusFile, PropCancelFocusPackage, PropCancelFocusId});

constexpr PropertyId kSharedWithButtons[] = {
    PropTextColor,      PropBackColor,         PropFontGuid,      PropFontSize,
    PropFocusTextColor, PropDisabledTextColor, PropHoverTextColor};

void StyleButton(CButton& button, const ButtonPictures& pictures, PropertyList properties,
                 gfx::Point size) {
  // The captions match the arrows unless the page colours them; a button's own default is meant
  // for light faces.
  std::vector<LayoutProperty> own{{PropWidth, size.x},
                                  {PropHeight, size.y},
                                  {PropTextAlign, TextAlign::kCenter},
                                  {PropDrawBackground, true},
                                  {PropTextColor, theme::kText}};
  for (const auto& [id, value] : properties) {
    for (const auto& [from, to] : pictures) {
      if (id == from) own.push_back({to, value});
    }
    if (std::count(std::begin(kSharedWithButtons), std::end(kSharedWithButtons), id) != 0) {
      own.push_back({id, value});
    }
  }
  button.ApplyProperties(own);
  button.SetState(ControlState::kNormal);

  for (CView& part : button.GetView().Children()) {
    if (!part.GetHandlerAs<CChevron>()) continue;
    part.SetSize(size.x, size.y);
    part.SetVisible(!button.Style().image.normal.IsSet());
  }
}

}  // namespace

CPicker::CPicker(CView& parent)
    : CTextControl{parent},
      grid_view_{GetContentView().AddView()},
      grid_layout_{grid_view_.SetLayout<CGridLayout>()},
      field_size_{ScaleX(kDefaultFieldSize.x), ScaleY(kDefaultFieldSize.y)} {
  GetLabel().GetView().SetAutoHeight(true);
  Style().text_color.focused = theme::kAccent;
  Style().text_color.disabled = theme::kTextDisabled;
  grid_view_.SetVisible(false);

  for (size_t i = 0; i < kFieldCount; ++i) up_buttons_[i] = &AddStepButton(i, +1);
  for (CTextLabel*& label : field_labels_) {
    label = &grid_view_.Add<CTextLabel>();
    label->SetHAlign(TextAlign::kCenter);
  }
  for (size_t i = 0; i < kFieldCount; ++i) down_buttons_[i] = &AddStepButton(i, -1);
  set_button_ = &AddButton([this] { Set(); });
  cancel_button_ = &AddButton([this] { Cancel(); });
}

CButton& CPicker::AddButton(std::function<void()> action) {
  CButton& button = grid_view_.Add<CButton>();
  button.SetFocusable(true);
  ListenToPart(button, [action = std::move(action)](const ControlEvent& event) {
    if (event.code == EventCode::kActivated) action();
  });
  return button;
}

CButton& CPicker::AddStepButton(size_t field, int step) {
  CButton& button = AddButton([=, this] { StepField(field, step); });
  const auto direction = step > 0 ? CChevron::Direction::kUp : CChevron::Direction::kDown;
  button.GetView().Add<CChevron>(direction).GetView().SetForeColor(theme::kText);
  return button;
}

void CPicker::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const auto& [id, value] : properties) {
    if (PlaceLabel(id, value)) continue;
    switch (id) {
      case PropHeight:
        GetLabel().GetView().SetAutoHeight(GetView().GetAutoHeight());
        OnHeightChanged();
        break;
      case PropFieldWidth: field_size_.x = value.Int(); break;
      case PropFieldHeight: field_size_.y = value.Int(); break;
      default: break;
    }
  }
  ArrangeGrid(properties);
  UpdateLook();
}

// The grid is just three fields wide, so that its layout puts the parts into three columns.
void CPicker::ArrangeGrid(PropertyList properties) {
  const GridSpacing spacing = GridSpacing::Scaled(Style().container);
  const int width = static_cast<int>(kFieldCount) * (field_size_.x + spacing.gap.x) - spacing.gap.x;
  grid_layout_.SetSpacing(spacing);
  grid_view_.SetWidth(width + 2 * spacing.padding.x + spacing.gap.x);

  for (size_t i = 0; i < kFieldCount; ++i) {
    StyleButton(*up_buttons_[i], kUpPictures, properties, field_size_);
    StyleButton(*down_buttons_[i], kDownPictures, properties, field_size_);
    field_labels_[i]->GetView().SetSize(field_size_.x, field_size_.y);
    field_labels_[i]->SetFontSize(GetLabel().GetFontSize());
    field_labels_[i]->SetFontGuid(Style().font_guid);
  }
  const gfx::Point half{(width - spacing.gap.x) / 2, field_size_.y};
  StyleButton(*set_button_, kSetPictures, properties, half);
  StyleButton(*cancel_button_, kCancelPictures, properties, half);
  grid_view_.Relayout();
}

void CPicker::SetDisplayData(Value data) {
  Base::SetDisplayData(std::move(data));
  if (GetDisplayData().IsEmpty()) return;
  GetLabel().SetText(ValueToText(GetDisplayData(), GetValueType()).value_or(u""));
  if (!open_) FitToLabel();
}

void CPicker::SetState(ControlState state) {
  if (state != ControlState::kNormal) Close();
  Base::SetState(state);
}

void CPicker::UpdateLook() {
  const PerLook<gfx::Color>& colors = Style().text_color;
  if (GetLook() == Look::kDisabled) {
    ShowTextColor(Look::kDisabled);
  } else if (IsHovered() && colors.hover != 0) {
    ShowTextColor(Look::kHover);
  } else {
    ShowTextColor(IsFocused() && colors.focused != 0 ? Look::kFocused : Look::kNormal);
  }
}

// ---- Opening and closing

std::array<CView*, CPicker::kFieldCount + 2> CPicker::FocusRun() const {
  return {&field_labels_[0]->GetView(), &field_labels_[1]->GetView(), &field_labels_[2]->GetView(),
          &set_button_->GetView(), &cancel_button_->GetView()};
}

void CPicker::Open() {
  open_ = true;
  fields_ = ReadFields(GetDisplayData().Time());
  set_button_->SetTitleText(GetLocalizedString(str::PickerSet));
  cancel_button_->SetTitleText(GetLocalizedString(str::Cancel));

  closed_height_ = GetView().GetHeight();
  GetLabel().GetView().SetVisible(false);
  grid_view_.SetVisible(true);
  grid_view_.SetHeight(grid_layout_.GetExtent());
  GetView().SetHeight(grid_view_.GetHeight() + 2 * GetContentView().GetY());

  CFocusManager::GetInstance().InsertAfter(GetView(), FocusRun());
  ChooseField(0);
  // A list around the picker scrolls, so that the grown picker is not cut at its edge.
  GetView().NotifyAncestors(CMD_SHOW_FOCUSED);
  ReportEvent(EventCode::kTimer, kPickerOpened);
}

void CPicker::Close() {
  if (!std::exchange(open_, false)) return;
  grid_view_.SetVisible(false);
  GetLabel().GetView().SetVisible(true);
  GetView().SetHeight(closed_height_);

  CFocusManager& focus = CFocusManager::GetInstance();
  // A callback may have sent the focus elsewhere on purpose.
  if (GetView().Contains(focus.GetFocusedView())) focus.SetFocus(&GetView());
  focus.RemoveRun(GetView(), FocusRun());
  ReportEvent(EventCode::kTimer, kPickerClosed);
}

void CPicker::Set() {
  EFI_TIME time = GetDisplayData().Time();
  WriteFields(fields_, time);
  SetDisplayData(time);
  ReportEvent(EventCode::kActivated, time);
  Close();
}

void CPicker::Cancel() {
  ReportEvent(EventCode::kActivated);
  Close();
}

// ---- Input

bool CPicker::OnKey(ACTION_CODE action) {
  if (open_) return OnKeyWhileOpen(action);
  if (action != ACTION_SELECT) return Base::OnKey(action);
  if (!IsEnabled() || !GetDisplayData().IsTime()) return false;
  Open();
  return true;
}

bool CPicker::OnKeyWhileOpen(ACTION_CODE action) {
  const bool is_arrow = action >= ACTION_LEFT && action <= ACTION_DOWN;
  if (is_arrow && SwapButtonFocus()) return true;
  switch (action) {
    case ACTION_RIGHT: ChooseField((current_field_ + 1) % kFieldCount); break;
    case ACTION_LEFT: ChooseField((current_field_ + kFieldCount - 1) % kFieldCount); break;
    case ACTION_UP: StepField(current_field_, +1); break;
    case ACTION_DOWN: StepField(current_field_, -1); break;
    case ACTION_SELECT: Set(); break;
    case ACTION_ESCAPE: Close(); break;
    default: return false;
  }
  return true;
}

// A button that has the focus turns the arrow keys into commands for its container.
void CPicker::OnNotify(NotifyCode code) {
  const ACTION_CODE action = ActionForCommand(code);
  if (open_ && action != ACTION_NONE) {
    OnKeyWhileOpen(action);
  } else if (code == CMD_SHOW_FOCUSED) {
    Base::OnNotify(code);
  }
}

bool CPicker::SwapButtonFocus() {
  if (!set_button_->IsFocused() && !cancel_button_->IsFocused()) return false;
  CButton* other = set_button_->IsFocused() ? cancel_button_ : set_button_;
  CFocusManager::GetInstance().SetFocus(&other->GetView());
  return true;
}

void CPicker::OnReleaseElsewhere(const PointerEvent& event) {
  if (!GetView().Contains(event.hit)) Close();
}

// ---- The fields

void CPicker::StepField(size_t field, int step) {
  const auto [first, last] = RangeOf(field, fields_);
  const int value = fields_[field];
  if (value < first || value > last) {
    fields_[field] = std::clamp(value, first, last);
  } else if (step > 0) {
    fields_[field] = value == last ? first : value + 1;
  } else {
    fields_[field] = value == first ? last : value - 1;
  }
  Reconcile(fields_);
  ShowFields();
}

void CPicker::ChooseField(size_t field) {
  current_field_ = field;
  ShowFields();
  CFocusManager::GetInstance().SetFocus(&field_labels_[field]->GetView());
}

void CPicker::ShowFields() {
  const PerLook<gfx::Color>& colors = Style().text_color;
  for (size_t i = 0; i < kFieldCount; ++i) {
    CTextLabel& label = *field_labels_[i];
    label.SetText(FormatString(u"%02d", fields_[i]));
    label.GetView().SetDrawShadow(i == current_field_);
    label.GetView().SetForeColor(i == current_field_ ? colors.focused : colors.normal);
  }
}

}  // namespace toolkit

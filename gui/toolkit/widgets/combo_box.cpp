#include "gui/toolkit/widgets/combo_box.h"

#include <algorithm>
#include <utility>

#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/compositor.h"
#include "gui/toolkit/runtime/desktop.h"
#include "gui/toolkit/runtime/layout_scale.h"
#include "gui/toolkit/values/option_tags.h"
#include "gui/toolkit/views/keep_alive.h"
#include "gui/toolkit/widgets/chevron.h"
#include "gui/toolkit/widgets/list_box.h"
#include "platform/base/instance.h"

namespace toolkit {
namespace {

// In design units.
constexpr int kDefaultArrowSize = 28;
constexpr int kDefaultIndent = 10;
constexpr int kGapBelow = 2;
constexpr int kGapAbove = 6;

constexpr uint32_t kFollowDurationMs = 150;

struct LatestList {
  Weak<CListBox> list;
};

bool IsListProperty(PropertyId id) {
  return id == PropFontSize || id == PropFontGuid || id == PropDisabledTextColor ||
         (id >= PropListTextColor && id <= PropRowHoverFocusBackColor);
}

}  // namespace

bool IsDropDownOpen() { return Instance<LatestList>().list != nullptr; }

CComboBox::CComboBox(CView& parent)
    : CTextControl{parent},
      arrow_{GetContentView().Add<CChevron>(CChevron::Direction::kDown)},
      follow_box_{{.duration_ms = kFollowDurationMs,
                   .on_step = [this](double /*fraction*/) { PlaceList(); }}} {
  GetContentView().SetClipChildren(false);
  arrow_.GetView().SetSize(ScaleX(kDefaultArrowSize), ScaleY(kDefaultArrowSize));

  CTextLabel& label = GetLabel();
  label.GetView().SetX(ScaleX(kDefaultIndent));
  label.SetWrap(false);
  label.SetBreakAtWords(false);
  label.SetEllipsis(true);

  Style().text_color.disabled = theme::kTextDisabled;
  Style().border_color.disabled = theme::kTextDisabled;
  GetView().SetDrawBackground(true);
  ShowFrame(true);
}

CComboBox::~CComboBox() { CloseList(); }

void CComboBox::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const auto& [id, value] : properties) {
    if (PlaceLabel(id, value)) continue;
    switch (id) {
      case PropComboFlag: may_open_above_ = value.Flag(); break;
      case PropArrowWidth: arrow_.GetView().SetWidth(value.Int()); break;
      case PropArrowHeight: arrow_.GetView().SetHeight(value.Int()); break;
      default: break;
    }
    if (!IsListProperty(id)) continue;
    std::erase_if(list_properties_, [id = id](const auto& kept) { return kept.id == id; });
    list_properties_.push_back({id, value});
  }
  OnWidthChanged();
  OnHeightChanged();
  UpdateLook();
}

void CComboBox::OnWidthChanged() {
  Base::OnWidthChanged();
  const int margin = GetView().GetHMargin();
  const int free_width = GetView().GetWidth() - arrow_.GetView().GetWidth();
  arrow_.GetView().SetX(free_width - 3 * margin);
  CView& label_view = GetLabel().GetView();
  label_view.SetWidth(free_width - std::max(6 * margin, 3 * margin + label_view.GetX()));
}

void CComboBox::OnHeightChanged() {
  Base::OnHeightChanged();
  const CView& view = GetView();
  arrow_.GetView().SetY((view.GetHeight() - arrow_.GetView().GetHeight()) / 2 - view.GetVMargin());
}

// ---- What the box shows

void CComboBox::SetValue(ValueDescriptor value) {
  Base::SetValue(std::move(value));
  if (!GetDisplayData().IsEmpty()) ShowCurrentOption();
  if (list_) FillList(*list_);
}

void CComboBox::SetDisplayData(Value data) {
  Base::SetDisplayData(std::move(data));
  const bool is_index = GetValueType() == ValueType::kOptionText;
  current_index_ = is_index ? static_cast<uint16_t>(GetDisplayData().Number()) : 0;
  ShowCurrentOption();
}

void CComboBox::ShowCurrentOption() {
  const auto* options = GetValue<OptionListValue>();
  if (!options || current_index_ >= std::ssize(options->entries)) return;
  const std::u16string& option = options->entries[current_index_].text;

  std::u16string_view text = options->title.empty() ? option : options->title;
  tag_text_color_ = 0;
  tag_fill_color_ = 0;
  const auto status = ParseStatusTag(*options);
  if (status) {
    text = status->text;
    tag_text_color_ = status->color;
  } else if (const auto colored = ParseOptionColors(option)) {
    text = colored->text;
    tag_text_color_ = colored->text_color;
    tag_fill_color_ = colored->back_color;
  }
  GetLabel().SetText(text);
  ShowFrame(!status);
  UpdateLook();
}

void CComboBox::ShowFrame(bool shown) {
  if (shown == arrow_.GetView().GetVisible() && shown == GetView().GetDrawBorder()) return;
  GetView().SetDrawShadow(shown);
  GetView().SetDrawBorder(shown);
  arrow_.GetView().SetVisible(shown);
}

void CComboBox::SetState(ControlState state) {
  if (state != ControlState::kNormal) CloseList();
  Base::SetState(state);
}

void CComboBox::UpdateLook() {
  const Look look = GetLook();
  // What is not given for hover and focus together is that of hover, and then that of the focus.
  const auto pick = [&](const PerLook<gfx::Color>& colors) {
    if (colors[look] != 0) return colors[look];
    if (look == Look::kHoverFocused && colors.hover != 0) return colors.hover;
    return IsFocused() && colors.focused != 0 ? colors.focused : colors.normal;
  };
  const bool greyed = look == Look::kDisabled;
  const gfx::Color text = pick(Style().text_color);
  GetLabel().GetView().SetForeColor(tag_text_color_ != 0 && !greyed ? tag_text_color_ : text);

  const gfx::Color border = pick(Style().border_color);
  const gfx::Color fill =
      tag_fill_color_ != 0 && !greyed ? tag_fill_color_ : pick(Style().fill_color);
  if (Frame().border_color != border || Frame().background_color != fill) {
    Frame().border_color = border;
    Frame().background_color = fill;
    GetView().RequestUpdate();
  }

  const PerLook<ImageSource>& images = Style().image;
  arrow_.GetView().ShowImage(images[look].IsSet() ? images[look] : images.normal);
  arrow_.GetView().SetForeColor(text);
}

// ---- The list

CListBox* CComboBox::GetList() const { return list_; }

void CComboBox::OpenList() {
  if (list_) return;
  CListBox& list = CDesktop::GetInstance().GetView().Add<CListBox>();
  list_ = &list;
  list.Frame().corner_radius = Frame().corner_radius;
  list.ApplyProperties(list_properties_);
  list.GetView().SetWidth(GetView().GetWidth());
  list.SetFocusable(true);
  list.SetValueType(ValueType::kOptionText);
  list.ShowHighlight(true);
  FillList(list);
  ListenToPart(list, [this](const ControlEvent& event) { OnListEvent(event); });

  PlaceList();
  follow_box_.Start();
  arrow_.SetDirection(CChevron::Direction::kUp);
  Instance<LatestList>().list = &list;
}

void CComboBox::CloseList() {
  if (!list_) return;
  follow_box_.Stop();
  std::exchange(list_, nullptr)->GetView().RemoveFromParent();
  arrow_.SetDirection(CChevron::Direction::kDown);
  Instance<LatestList>().list = nullptr;
}

void CComboBox::FillList(CListBox& list) const {
  const auto* options = GetValue<OptionListValue>();
  list.SetValue(options ? *options : OptionListValue{});
  list.SetDisplayData(current_index_);
}

void CComboBox::PlaceList() {
  if (!list_) return;
  CView& list = list_->GetView();
  const gfx::Rect box = GetView().GetBounds();
  const int below = box.bottom + ScaleY(kGapBelow);
  const int above = box.top - ScaleY(kGapAbove) - list.GetHeight();
  const bool opens_above =
      may_open_above_ && below + list.GetHeight() > GetRoom().bottom && above >= 0;

  const gfx::Point origin = list.GetParent()->GetAbsPosition();
  const int lowest = CCompositor::GetInstance().GetRootBounds().bottom - list.GetHeight();
  list.SetPosition(box.left - origin.x, std::min(opens_above ? above : below, lowest) - origin.y);
}

gfx::Rect CComboBox::GetRoom() const {
  // The first container is the box's row; the second is what the rows scroll in.
  const auto* row = GetView().FindAncestor<CViewHandler>();
  const auto* page = row ? row->GetView().FindAncestor<CViewHandler>() : nullptr;
  return page ? page->GetView().GetBounds() : CCompositor::GetInstance().GetRootBounds();
}

void CComboBox::OnListEvent(const ControlEvent& event) {
  const KeepAlive keep_alive{&GetView()};
  CloseList();
  if (event.code == EventCode::kActivated) ReportEvent(event);
}

// ---- Input

bool CComboBox::OnKey(ACTION_CODE action) {
  if (list_) {
    if (action == ACTION_NEXT_FIELD) return Base::OnKey(action);
    if (action != ACTION_LEFT && action != ACTION_RIGHT) return list_->GetView().OnKey(action);
    CloseList();
    return true;
  }
  if (!IsEnabled()) return Base::OnKey(action);
  switch (action) {
    case ACTION_SELECT: OpenList(); return true;
    case ACTION_INCREASE:
    case ACTION_DECREASE: Step(action); return true;
    default: return Base::OnKey(action);
  }
}

void CComboBox::Step(ACTION_CODE action) {
  const auto* options = GetValue<OptionListValue>();
  const int count = options ? static_cast<int>(CountChoices(*options)) : 0;
  if (count == 0) return;
  current_index_ = StepOption(current_index_ < count ? current_index_ : 0, count, action);
  ReportEvent(EventCode::kActivated, current_index_);
}

void CComboBox::OnClick(const PointerEvent& /*event*/) {
  if (!IsEnabled()) return;
  if (list_) {
    CloseList();
    return;
  }
  if (!IsFocused()) CApplication::SetFocus(&GetView());
  OpenList();
}

void CComboBox::OnReleaseElsewhere(const PointerEvent& event) {
  if (list_ && !list_->GetView().Contains(event.hit)) CloseList();
}

void CComboBox::OnFocusOut() {
  CloseList();
  Base::OnFocusOut();
}

}  // namespace toolkit

#include "gui/toolkit/widgets/button_base.h"

#include <algorithm>
#include <utility>

#include "gui/toolkit/runtime/layout_scale.h"
#include "gui/toolkit/text/value_text.h"

namespace toolkit {
namespace {

constexpr int kDefaultFontSize = 20;
// A title that is too long shrinks, but not below this share of its size.
constexpr int kSmallestFontPercent = 70;
constexpr int kEdgeGap = 2;
constexpr int kIconGap = 5;
constexpr int kSpareHeight = 4;
constexpr uint8_t kSelectedBackAlpha = 0x14;

int Centered(int length, int within) { return within / 2 - length / 2; }

}  // namespace

CButtonBase::CButtonBase(CView& parent)
    : CPushControl{parent},
      icon_{GetContentView().AddView()},
      face_{GetContentView().AddView()},
      title_{face_.Add<CTextLabel>()},
      font_size_{ScaleY(kDefaultFontSize)} {
  title_.SetFontSize(font_size_);
  CView& title = title_.GetView();
  title.SetForeColor(theme::kTextOnLight);
  title.SetAutoSize(true);
  title.SetAutoHeight(true);
  GetView().SetFocusable(true);
}

void CButtonBase::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const LayoutProperty& property : properties) ApplyProperty(property);

  if (Style().font_guid) title_.SetFontGuid(Style().font_guid);
  if (Style().font_size != 0) font_size_ = Style().font_size;
  title_.SetFontSize(font_size_);

  const CView& view = GetView();
  if (Style().back_color.normal == 0 && GetShownLook() == Look::kNormal && !IsSelected()) {
    Style().back_color.normal = view.GetBackColor();
  }
  CView& title = title_.GetView();
  title.SetSize(view.GetWidth() - title.GetHMargin(), view.GetHeight());
  if (!title_.GetText().empty()) SetTitleText(std::u16string{title_.GetText()});
}

void CButtonBase::ApplyProperty(const LayoutProperty& property) {
  const PropertyValue& value = property.value;
  CView& title = title_.GetView();
  switch (property.id) {
    case PropTextAlign:
      title.SetHAlign(value.As<Align>());
      if (value.As<Align>() != Align::kNone) title_.SetHAlign(value.As<TextAlign>());
      break;
    case PropTextVAlign: title.SetVAlign(value.As<Align>()); break;
    case PropPaddingTop: title.SetVMargin(ScaleY(value.Int())); break;
    case PropTextIndent:
      title.SetHMargin(value.Int());
      title.SetX(value.Int());
      break;
    case PropAutoSize: title.SetAutoSize(value.Flag()); break;
    case PropAutoHeight:
    case PropTitleAutoHeight: title.SetAutoSize(false); break;
    case PropIconAutoSize: fit_to_title_ = value.Flag(); break;
    case PropIconSize: icon_.SetSize(value.Int(), value.Int()); break;
    case PropIconPlacement: icon_placement_ = value.As<IconPlacement>(); break;
    case PropButtonWidth:
      button_width_ = value.Int();
      GetView().SetWidth(button_width_);
      break;
    case PropTitleBackColor: title_back_color_ = value.Color(); break;
    case PropHighlightColor: highlight_color_ = value.Color(); break;
    default: break;
  }
}

void CButtonBase::SetDisplayData(Value data) {
  Base::SetDisplayData(std::move(data));
  if (GetDisplayData().IsEmpty()) return;
  if (const auto text = ValueToText(GetDisplayData(), GetValueType())) SetTitleText(*text);
}

void CButtonBase::SetTitleText(std::u16string_view text) {
  switch (icon_placement_) {
    case IconPlacement::kLeft:
    case IconPlacement::kRight: ArrangeSideBySide(text); break;
    case IconPlacement::kAbove: ArrangeUnderIcon(text); break;
    default: ArrangeTitleAlone(text); break;
  }
}

bool CButtonBase::HasIcon() const {
  return std::ranges::any_of(Style().texts, &ImageSource::IsSet);
}

// Translations run longer than the texts that screens are drawn for.
void CButtonBase::FitTitle(std::u16string_view text, int room) {
  CView& title = title_.GetView();
  face_.SetWidth(room);
  room -= title.GetHMargin();
  title.SetWidth(room);
  for (int size = font_size_;; --size) {
    title_.SetFontSize(size);
    title_.SetText(text);
    const bool smallest = size <= font_size_ * kSmallestFontPercent / 100;
    if (title.GetWidth() <= room || room <= 0 || smallest) return;
  }
}

void CButtonBase::ArrangeSideBySide(std::u16string_view text) {
  CView& view = GetView();
  CView& title = title_.GetView();
  const int icon_room = icon_.GetWidth() + kIconGap;
  FitTitle(text, fit_to_title_ ? button_width_ : view.GetWidth() - icon_room);

  const int title_width = title.GetHMargin() + title.GetWidth();
  if (!HasIcon()) {
    view.SetWidth(title_width);
    return;
  }
  if (fit_to_title_) view.SetWidth(icon_room + title_width + 2 * kEdgeGap);
  face_.SetWidth(title_width);

  const bool icon_first = icon_placement_ == IconPlacement::kLeft;
  icon_.SetX(icon_first ? kEdgeGap : title_width + kIconGap);
  face_.SetX(icon_first ? icon_room : kEdgeGap);
  title.SetY(Centered(title.GetHeight(), view.GetHeight()));
  if (icon_.GetHeight() < view.GetHeight())
    icon_.SetY(Centered(icon_.GetHeight(), view.GetHeight()));
}

void CButtonBase::ArrangeUnderIcon(std::u16string_view text) {
  CView& title = title_.GetView();
  if (!HasIcon()) {
    FitTitle(text, GetContentView().GetWidth());
    return;
  }
  FitTitle(text, button_width_);
  GetView().SetSize(button_width_, icon_.GetHeight() + title.GetHeight());
  icon_.SetPosition(Centered(icon_.GetWidth(), button_width_), 0);
  face_.SetPosition(0, icon_.GetHeight());
  face_.SetSize(button_width_, title.GetHeight());
  title.SetPosition(Centered(title.GetWidth(), button_width_), 0);
}

void CButtonBase::ArrangeTitleAlone(std::u16string_view text) {
  CView& view = GetView();
  const CView& title = title_.GetView();
  FitTitle(text, fit_to_title_ ? button_width_ : GetContentView().GetWidth());
  if (fit_to_title_) {
    view.SetWidth(title.GetHMargin() + title.GetWidth());
  } else if (view.GetAutoHeight() && title.GetHeight() > view.GetHeight()) {
    view.SetHeight(title.GetHeight() + kSpareHeight);
  }
}

void CButtonBase::UpdateLook() {
  Base::UpdateLook();
  const Look look = GetShownLook();
  // The other looks may name no colours, and must not inherit the grey ones.
  if (std::exchange(looks_disabled_, look == Look::kDisabled) && !looks_disabled_) {
    ShowLook(Look::kNormal, false);
  }
  const bool only_selected = look == Look::kNormal && IsSelected();
  ShowLook(only_selected ? Look::kFocused : look, only_selected);
  if (only_selected) ShowOnlySelected();
}

// A picture or colour that a look lacks stays as it is; only the normal look clears.
void CButtonBase::ShowLook(Look look, bool only_selected) {
  const ControlStyle& style = Style();
  const bool normal = look == Look::kNormal;
  const ImageSource& picture = style.image[look];
  if (picture.IsSet() || normal) face_.ShowImage(picture);
  face_.SetAlpha(gfx::kOpaque);

  const gfx::Color back = style.back_color[look];
  if (normal || (back != 0 && !picture.IsSet())) {
    GetView().SetBackColor(only_selected ? gfx::WithAlpha(back, kSelectedBackAlpha) : back);
  }

  CView& title = title_.GetView();
  if (style.text_color[look] != 0) title.SetForeColor(style.text_color[look]);
  if (normal || look == Look::kHover) {
    title.SetBackColor(title_back_color_);
  } else if (look != Look::kDisabled && highlight_color_ != 0) {
    title.SetBackColor(highlight_color_);
  }

  const ImageSource& icon = IconFor(look);
  if (icon_placement_ != IconPlacement::kNone && icon.IsSet()) icon_.ShowImage(icon);
}

void CButtonBase::OnWidthChanged() {
  Base::OnWidthChanged();
  face_.SetWidth(GetContentView().GetWidth());
}

void CButtonBase::OnHeightChanged() {
  Base::OnHeightChanged();
  face_.SetHeight(GetContentView().GetHeight());
}

void CButtonBase::OnSelectionChanged() {
  Base::OnSelectionChanged();
  UpdateLook();
}

}  // namespace toolkit

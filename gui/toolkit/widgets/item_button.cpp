/*
 * Extends a button into a list row with an action icon at its right edge, and sorts input into two
 * reports. A click in the zone around the icon, or Delete, asks for the action; the third button
 * outside that zone, or F4, opens the row. OnPointerMove keeps in action_hover_ whether the
 * pointer is on the icon, and UpdateLook picks the icon's picture from it.
 */
#include "gui/toolkit/widgets/item_button.h"

#include <utility>

#include "platform/input/key_record.h"

namespace toolkit {
namespace {

// Indices into the style's texts, which hold the row's icons here. Both hover looks share slot 2.
constexpr PerLook<size_t> kIconSlots{
    .normal = 0, .focused = 1, .disabled = 3, .hover = 2, .hover_focused = 2};

constexpr int kActionIconSize = 10;
constexpr int kActionIconMargin = 5;
// Wider than the icon, which is small to aim at.
constexpr int kActionZoneWidth = 23;
constexpr uint8_t kSelectedFaceAlpha = 100;

}  // namespace

CItemButton::CItemButton(CView& parent)
    : CButtonBase{parent}, action_icon_{GetContentView().AddView()} {
  action_icon_.SetSize(kActionIconSize, kActionIconSize);
  action_icon_.SetHMargin(kActionIconMargin);
  action_icon_.SetHAlign(Align::kEnd);
  action_icon_.SetVAlign(Align::kCenter);
}

void CItemButton::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const auto& [id, value] : properties) {
    if (id == PropItemIcon0) action_image_ = value.Id();
    if (id == PropItemIcon1) action_hover_image_ = value.Id();
  }
}

void CItemButton::Activate() { Report(EventCode::kActivated, kItemOpened); }

void CItemButton::UpdateLook() {
  Base::UpdateLook();
  ImageSource icon{.package = IconFor(Look::kHover).package};
  // Both pictures must be set; with just one, the row shows no action icon at all. The package is
  // that of the row's hover icon.
  if (IsHovered() && action_image_ != 0 && action_hover_image_ != 0) {
    icon.id = action_hover_ ? action_hover_image_ : action_image_;
  }
  action_icon_.ShowImage(icon);
}

void CItemButton::OnClick(const PointerEvent& event) {
  if (IsEnabled() && InActionZone(event)) Report(EventCode::kActivated, kItemAction);
}

void CItemButton::OnThirdButton(const PointerEvent& event) {
  // The zone is left out, so the third button does nothing there.
  if (IsEnabled() && !InActionZone(event)) Activate();
}

void CItemButton::OnPointerMove(const PointerEvent& event) {
  if (!IsEnabled()) return;
  const bool on_icon = OnActionIcon(event);
  // The exchange stores the new state and yields the old one, so the look is renewed when the
  // pointer enters or leaves the icon and not on each move.
  if (std::exchange(action_hover_, on_icon) != on_icon && IsHovered()) UpdateLook();
  Base::OnPointerMove(event);
}

bool CItemButton::OnKey(ACTION_CODE action) {
  // Taken here so that the base class does not act on it.
  if (action == ACTION_SELECT) return true;
  switch (GetKeyScanCode()) {
    case SCAN_F4: Activate(); return true;
    case SCAN_DELETE: Report(EventCode::kActivated, kItemAction); return true;
    default: return Base::OnKey(action);
  }
}

void CItemButton::OnHoverChanged(const PointerEvent& event) { PassHoverToParent(event); }

const ImageSource& CItemButton::IconFor(Look look) const { return Style().texts[kIconSlots[look]]; }

void CItemButton::ShowOnlySelected() { GetFaceView().SetAlpha(kSelectedFaceAlpha); }

bool CItemButton::InActionZone(const PointerEvent& event) const {
  const int width = GetContentView().GetWidth();
  // In a row 200 wide the zone covers x from 178 to 200: the left bound is excluded and the right
  // one included.
  return event.x > width - kActionZoneWidth && event.x <= width && event.y > 0 &&
         event.y <= GetContentView().GetHeight();
}

bool CItemButton::OnActionIcon(const PointerEvent& event) const {
  const int right = GetContentView().GetWidth() - kActionIconMargin;
  const int middle = GetContentView().GetHeight() / 2;
  return event.x > right - kActionIconSize && event.x <= right &&
         event.y > middle - kActionIconSize / 2 && event.y <= middle + kActionIconSize;
}

}  // namespace toolkit

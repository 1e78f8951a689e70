/*
 * Builds the boot priority card and keeps its list in step with the value cache. Reload fills the
 * rows from the cached order, and activating the list sends the order of the rows back to the
 * cache. "Switch all" flips between two fixed sets of sizes and hides or shows the card above to
 * make room.
 */
#include "gui/setup/easy_mode/boot_panel.h"

#include "engine/boot/option_order.h"
#include "forms/values/value_fields.h"
#include "gui/setup/boot/boot_menu_popup.h"
#include "gui/setup/boot/boot_order_list.h"
#include "gui/setup/easy_mode/card.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/toolkit/containers/snap_list_container.h"
#include "resources/strings/easy_mode.h"

namespace setup {
namespace {

using toolkit::ControlState;

enum Link : LinkId { kSwitchAll = 1, kList, kBootMenu };

struct Size {
  int y;
  int height;
  int list_height;
  int boot_menu_y;
};

// Both sizes end at the same height on the screen, 308 + 375 = 78 + 605 = 683, so the card grows
// upwards by 230 pixels. The boot menu button moves down inside the card by the same 230.
constexpr Size kNormal{308, 375, 245, 317};
constexpr Size kTall{78, 605, 473, 547};

constexpr LayoutRow kSmallButton[] = {{PropFontSize, 12}};
constexpr LayoutRow kListLayout[] = {{PropOrientation, toolkit::Orientation::kVertical},
                                     {PropListSpacing, 10}};
constexpr LayoutRow kOptionRow[] = {
    {PropWidth, 271}, {PropHeight, 41}, {PropFontSize, 13}, {PropIconSize, 40}};

constexpr ItemRow kCard[] = {
    card::Card({727, kNormal.y, 297, kNormal.height}),
    card::Heading(str::EasyBootPriority, 166),
    {.link = kSwitchAll,
     .widget = Widget::kButton,
     .text = str::EasySwitchAll,
     .box = {188, 12, 96, 24},
     .style = style::kButton,
     .layout = kSmallButton},
    {.text = str::EasyBootHint, .box = {card::kMargin, 38, 266, 22}, .style = style::kCaption},
    {.link = kList,
     .widget = Widget::kSnapList,
     .box = {13, 66, 271, kNormal.list_height},
     .style = kListLayout},
    {.link = kBootMenu,
     .widget = Widget::kButton,
     .text = str::EasyBootMenuButton,
     .box = {13, kNormal.boot_menu_y, 271, 45},
     .style = style::kButton,
     .handler = OpenBootMenuPopup},
};

}  // namespace

// The handlers keep `this`, so the panel must not move once it is built.
BootPanel::BootPanel(PageNode& page, PageNode& card_above)
    : card_{AppendItems(page, kCard)}, card_above_{card_above} {
  NodeAt(card_, kSwitchAll).item.on_activate = [this] { ToggleBootListSize(); };
  PageNode& list = NodeAt(card_, kList);
  list.clickable = true;
  list.item.on_activate = [this] { StoreEasyBootOrder(); };
}

void BootPanel::Reload() {
  FillBootOrderList(NodeAt(card_, kList), engine::CachedOrder(engine::BootOptions()), kOptionRow);
}

void BootPanel::StoreEasyBootOrder() {
  const engine::LoadOptionList& options = engine::BootOptions();
  const OptionOrder cached = engine::CachedOrder(options);
  // The row IDs are merged into the cached order rather than written as they are. If the result is
  // the same, nothing is written and the values are not marked as changed.
  const OptionOrder dragged = ReorderListedEntries(cached, NodeAt(card_, kList).item.value.Ids());
  if (dragged == cached) return;
  forms::WriteCacheField(forms::CurrentValues(), options.order_index, 0, BytesOfElements(dragged));
  forms::Edits().values_changed = true;
}

void BootPanel::ToggleBootListSize() {
  tall_ = !tall_;
  const Size& size = tall_ ? kTall : kNormal;
  PageNode& list = NodeAt(card_, kList);
  SetNodeState(card_above_, tall_ ? ControlState::kHidden : ControlState::kNormal);
  // card::Card added the drop when the table was built. Setting the property goes past that, so it
  // is added again here: 78 + 6 = 84.
  SetNodeProperty(card_, {PropY, size.y + card::kDrop});
  SetNodeProperty(card_, {PropHeight, size.height});
  SetNodeProperty(list, {PropHeight, size.list_height});
  SetNodeProperty(NodeAt(card_, kBootMenu), {PropY, size.boot_menu_y});
  // A scroll position from the old height need not suit the new one.
  list.WidgetAs<toolkit::CSnapListContainer>()->ResetScroll();
}

}  // namespace setup

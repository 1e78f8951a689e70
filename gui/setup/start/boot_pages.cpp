#include "gui/setup/start/boot_pages.h"

#include <utility>

#include "engine/boot/boot_menu_entries.h"
#include "engine/boot/option_order.h"
#include "engine/saving/confirm_messages.h"
#include "forms/values/value_cache.h"
#include "gui/setup/boot/boot_menu_popup.h"
#include "gui/setup/boot/boot_order_list.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/styles.h"
#include "gui/setup/saving/save_setup.h"
#include "gui/setup/session/session_state.h"
#include "gui/setup/start/start_page.h"
#include "resources/strings/start_pages.h"

namespace setup {
namespace {

enum Link : LinkId { kList = 1, kColumn };

constexpr uint16_t kBackPicture = 4406;
constexpr uint16_t kActiveBackPicture = 4407;

struct BootPages {
  PageTree boot;
  PageTree bbs;
};

BootPages& Pages() { return SessionState<BootPages>(); }

bool AskToLeave() {
  return AskOkCancel(engine::ConfirmMessage(engine::Confirmation::kSaveAndExit));
}

EFI_STATUS StoreDraggedOrder() {
  const engine::LoadOptionList& options = engine::BootOptions();
  const OptionOrder stored = engine::StoredOrder(options);
  const OptionOrder dragged =
      ReorderListedEntries(stored, NodeAt(*Pages().boot, kList).item.value.Ids());
  if (dragged == stored) return EFI_SUCCESS;
  RETURN_IF_FAILED(engine::StoreOrder(options, dragged));
  // Or the next save would put the old order back.
  return forms::RefreshCachedValue(options.order_index);
}

void OnBootPageBack() {
  if (!AskToLeave()) return;
  if (const EFI_STATUS status = StoreDraggedOrder(); Failed(status)) return ShowSaveError(status);
  ShowStartPage();
}

void OnBbsPageBack() {
  if (AskToLeave()) ShowStartPage();
}

template <void (*Leave)()>
void LeaveOnEscape(ItemRecord& /*root*/, toolkit::ControlEvent& event) {
  if (event.code == toolkit::EventCode::kDismissed) Leave();
}

constexpr LayoutRow kBackButton[] = {
    {PropImageId, kBackPicture},
    {PropFocusImageId, kActiveBackPicture},
    {PropHoverImageId, kActiveBackPicture},
    {PropHoverFocusImageId, kActiveBackPicture},
};
constexpr LayoutRow kSection[] = {{PropFontSize, 20}};
constexpr LayoutRow kListLayout[] = {{PropOrientation, toolkit::Orientation::kVertical},
                                     {PropListSpacing, 10}};
constexpr LayoutRow kOptionRow[] = {
    {PropWidth, 530}, {PropHeight, 50}, {PropFontSize, 20}, {PropIconSize, 40}};
constexpr LayoutRow kEntryRow[] = {
    {PropWidth, 530},     {PropHeight, 50}, {PropFontSize, 20}, {PropTextAlign, TextAlign::kStart},
    {PropTextIndent, 18},
};

constexpr Box kBackBox{40, 80, 48, 48};
constexpr Box kTitleBox{100, 80, 600, 48};
constexpr Box kListBox{340, 130, 580, 568};
constexpr auto& kPageTitle = style::kText<40, theme::kTitle>;

constexpr ItemRow kBootPage[] = {
    {.widget = Widget::kSlidingPage,
     .box = kFullScreen,
     .style = style::kScreen,
     .on_event = LeaveOnEscape<OnBootPageBack>},
    {.widget = Widget::kImage, .image = kStartBackdrop, .box = kFullScreen},
    {.widget = Widget::kButton, .box = kBackBox, .style = kBackButton, .handler = OnBootPageBack},
    {.text = str::BootPageTitle, .box = kTitleBox, .style = kPageTitle},
    {.link = kColumn, .widget = Widget::kVerticalList, .box = {0, 140, 320, 568}},
    {.parent = kColumn,
     .widget = Widget::kButton,
     .text = str::BootOrderSection,
     .box = {0, 0, 320, 40},
     .style = style::kBarButton,
     .layout = kSection},
    {.link = kList,
     .widget = Widget::kSnapList,
     .box = kListBox,
     .style = kListLayout,
     // The list only has to report: its item keeps the last order.
     .handler = [] {}},
};

constexpr ItemRow kBbsPage[] = {
    {.widget = Widget::kSlidingPage,
     .box = kFullScreen,
     .style = style::kScreen,
     .on_event = LeaveOnEscape<OnBbsPageBack>},
    {.widget = Widget::kImage, .image = kStartBackdrop, .box = kFullScreen},
    {.widget = Widget::kButton, .box = kBackBox, .style = kBackButton, .handler = OnBbsPageBack},
    {.text = str::BbsPageTitle, .box = kTitleBox, .style = kPageTitle},
    {.link = kList, .widget = Widget::kVerticalList, .box = kListBox, .style = kListLayout},
};

void ShowWithFocusOnList(PageNode& page) {
  const PageNode& list = NodeAt(page, kList);
  ShowPage(&page, list.children.empty() ? nullptr : list.children.front().get());
}

}  // namespace

void ShowBootPage() {
  PageTree& page = Pages().boot;
  page = BuildPageTree(kBootPage);
  CreateNodeWidgets(*page);
  FillBootOrderList(NodeAt(*page, kList), engine::StoredOrder(engine::BootOptions()), kOptionRow);
  ShowWithFocusOnList(*page);
}

void ShowBbsPage() {
  PageTree& page = Pages().bbs;
  page = BuildPageTree(kBbsPage);
  for (size_t entry = 0; entry < engine::CountBootMenuEntries(); ++entry) {
    auto name = engine::GetBootMenuEntryName(entry);
    if (!name) continue;
    PageNode& row =
        AppendItem(NodeAt(*page, kList),
                   {.widget = Widget::kButton, .style = style::kButton, .layout = kEntryRow});
    row.item.value = std::move(*name);
    row.item.on_activate = [entry] { LaunchBootMenuEntry(entry); };
  }
  ShowWithFocusOnList(*page);
}

}  // namespace setup

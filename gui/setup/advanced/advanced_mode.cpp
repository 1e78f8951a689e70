#include "gui/setup/advanced/advanced_mode.h"

#include <utility>

#include "engine/run_state.h"
#include "gui/setup/advanced/extensions.h"
#include "gui/setup/advanced/form_navigation.h"
#include "gui/setup/advanced/frame_parts.h"
#include "gui/setup/advanced/hardware_monitor.h"
#include "gui/setup/advanced/menu_tabs.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/bridge/page_lookup.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/styles.h"
#include "gui/setup/saving/confirm_actions.h"
#include "gui/setup/saving/save_review.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/containers/horizontal_list_container.h"
#include "gui/toolkit/containers/page_container.h"
#include "resources/strings/favorites.h"
#include "resources/strings/frame.h"
#include "resources/strings/wizards.h"

namespace setup {
namespace {

using toolkit::NavigationMode;

constexpr uint16_t kStartForm = 10004;
constexpr uint16_t kAdvancedBackdrop = 1;

struct AdvancedMode {
  PageTree tree;
  PageNode* tab_row = nullptr;
  PageNode* form_area = nullptr;
  PageNode* help_box = nullptr;
};

AdvancedMode& Mode() { return SessionState<AdvancedMode>(); }

// Esc climbs out of the forms, and then out of setup.
void OnRootEvent(ItemRecord& /*root*/, toolkit::ControlEvent& event) {
  if (event.code != toolkit::EventCode::kDismissed) return;
  event.handled = true;
  if (!OpenParentForm()) ConfirmExitWithoutSaving();
}

enum Link : LinkId { kTabRow = 1, kFormArea, kHelpBox };

constexpr LayoutRow kRootLayout[] = {{PropNavigationMode, NavigationMode::kRow}};
constexpr LayoutRow kTabRowLayout[] = {{PropListSpacing, 30},
                                       {toolkit::PropShrinkSpacing, true},
                                       {PropActivateOnFocus, true},
                                       {PropTrackSelection, true}};
constexpr LayoutRow kFormAreaLayout[] = {{PropNavigationMode, NavigationMode::kTransparent},
                                         {PropClipContent, true}};

constexpr LayoutRow kHelpLayout[] = {{PropTextVAlign, TextAlign::kStart}, {PropMarginY, 9}};

constexpr ItemRow kRoot[] = {
    {.widget = Widget::kPage,
     .box = kFullScreen,
     .style = style::kScreen,
     .layout = kRootLayout,
     .on_event = OnRootEvent},
};

constexpr ItemRow kBody[] = {
    {.widget = Widget::kSetupPage, .box = {0, 81, 1024, 607}},
    {.link = kTabRow,
     .widget = Widget::kHorizontalList,
     .box = {44, 0, 749, 29},
     .layout = kTabRowLayout},
    {.link = kFormArea,
     .widget = Widget::kPage,
     .box = {0, 30, 837, 466},
     .layout = kFormAreaLayout},
    {.widget = Widget::kImage, .image = picture::kHelp, .box = {11, 518, 26, 26}},
    {.link = kHelpBox,
     .box = {50, 514, 777, 93},
     .style = style::kText<13, theme::kTextSecondary>,
     .layout = kHelpLayout},
};

// A tool's button does what its hot key does, which leaves the focus on the form: the tool comes
// back to the row that was left, not to the button that the click has focused.
template <BarButton Button>
void OpenToolFromForm() {
  if (const PageNode* const left = OpenForm().focus_item) FocusNode(*left);
  RunBarButton<Button>();
}

template <BarButton Button>
void AppendToolButton(PageNode& top, EFI_STRING_ID text, uint16_t icon, EFI_STRING_ID tip = 0) {
  if (FindBarButtonHandler(Button)) AppendTopButton(top, text, icon, OpenToolFromForm<Button>, tip);
}

void AppendBars(PageNode& root) {
  PageNode& top = AppendTopBar(root);
  AppendToolButton<BarButton::kFavorites>(top, str::FavoritesButton, picture::kFavorites,
                                          str::FavoritesTip);
  AppendToolButton<BarButton::kFanControl>(top, str::FanControlButton, picture::kFan);
  AppendToolButton<BarButton::kTuningWizard>(top, str::TuningWizardButton, picture::kWizard,
                                             str::WizardTip);
  AppendTopButton(top, str::HotKeysButton, picture::kKeys, ShowGeneralHelp, str::HotKeysTip);

  const BottomButton bottom[] = {
      {str::LastModifiedButton, OpenLastModified},
      {str::EasyModeButton, FindBarButtonHandler(BarButton::kEasyMode)},
  };
  AppendBottomBar(root, bottom);
}

// Under SendForm the board's forms are not bound, and the caller's first one is the start.
void OpenStartForm() {
  const auto requested = static_cast<uint16_t>(engine::StartPageIndex());
  if (requested != forms::kRootPage && OpenFormPage(requested)) return;
  const forms::SETUP_PAGE* const start = FindPageByFormId(kStartForm);
  if (start && OpenFormPage(start->page_id)) return;
  if (!TabRow().children.empty()) OpenFormPage(TabRow().children.front()->item.page_id);
}

}  // namespace

void BuildAdvancedMode() {
  PageTree& tree = Mode().tree;
  tree = BuildPageTree(kRoot);
  AppendBackdrop(*tree, kAdvancedBackdrop);
  AppendVersionLine(*tree);
  PageNode& body = AppendItems(*tree, kBody);
  body.clickable = true;  // It reports where the focus is.
  Mode().tab_row = &NodeAt(body, kTabRow);
  Mode().form_area = &NodeAt(body, kFormArea);
  Mode().help_box = &NodeAt(body, kHelpBox);
  AppendHardwareMonitor(*tree);
  AppendBars(*tree);
  UpdateMenuTabs();
}

PageNode* AdvancedModeTree() { return Mode().tree.get(); }

bool IsAdvancedModeShown() { return CurrentPage() && CurrentPage() == AdvancedModeTree(); }

void ShowAdvancedMode() {
  PageNode* const tree = AdvancedModeTree();
  if (!tree) return;
  const bool was_left = OpenForm().tree != tree;
  OpenForm().tree = tree;
  ShowOpenForm();
  if (!OpenForm().node) {
    OpenStartForm();
  } else if (was_left) {
    // The other mode may have changed any value, and has taken over the remembered focus.
    OpenFormPage(OpenForm().page_id);
  } else {
    RefreshOpenForm();
  }
}

void ShowAdvancedModeAtStart() {
  PageNode* const tree = AdvancedModeTree();
  if (!tree) return;
  OpenForm().tree = tree;
  ShowOpenForm();
  OpenStartForm();
}

void ReplaceLostForm() {
  if (!OpenForm().node && !OpenFormPage(OpenForm().page_id)) OpenStartForm();
}

PageNode& TabRow() { return *Mode().tab_row; }

PageNode& FormArea() { return *Mode().form_area; }

void SetHelpText(std::function<std::u16string()> help) {
  PageNode& box = *Mode().help_box;
  box.item.fetch = [help = std::move(help)] { return toolkit::Value{help()}; };
  UpdateNodeText(box);
}

}  // namespace setup

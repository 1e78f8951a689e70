#include "gui/setup/favorites/favorites_page.h"

#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/advanced/extensions.h"
#include "gui/setup/advanced/form_navigation.h"
#include "gui/setup/advanced/frame_parts.h"
#include "gui/setup/bridge/control_rows.h"
#include "gui/setup/bridge/control_values.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/bridge/page_lookup.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/favorites/quorlet_list.h"
#include "gui/setup/favorites/tree_map.h"
#include "gui/setup/input/function_keys.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/styles.h"
#include "gui/setup/saving/save_setup.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/containers/page_container.h"
#include "gui/toolkit/containers/vertical_list_container.h"
#include "gui/toolkit/widgets/item_button.h"
#include "platform/uefi/protocols/simple_text_input.h"
#include "resources/strings/favorites.h"

namespace setup {
namespace {

using toolkit::ControlEvent;
using toolkit::ControlState;
using toolkit::CVerticalListContainer;
using toolkit::EventCode;
using toolkit::NavigationMode;

constexpr uint16_t kFirstShownForm = 10004;

// A button of the tree bar has three pictures in a row: normal, hover and focused.
enum Picture : uint16_t {
  kFramePicture = 515,
  kExpandPictures = 522,
  kCollapsePictures = 525,
  kPageDownPictures = 528,
  kPageUpPictures = 531,
  kPanelPicture = 1288,
  kRemoveIcon = 4814,
  kRemoveActiveIcon,
};

enum Link : LinkId {
  kTabColumn = 1,
  kTabList,
  kTreeArea,
  kTreeBar,
  kExpandToggle,
  kExpandLabel,
  kFavoritesPanel,
  kFavoritesList,
  kButtonBar,
  kRecoverButton,
};

struct FavoritesPage {
  PageTree tree;
  toolkit::Weak<PageNode> shown_tree;
  bool tree_map_expanded = false;
};

FavoritesPage& Page() { return SessionState<FavoritesPage>(); }
PageNode& Node(Link link) { return NodeAt(*Page().tree, link); }

void ShowNewNodes(PageNode& parent) {
  CreateNodeWidgets(parent);
  ApplyPendingUpdates(parent);
}

void ClosePage() {
  ShowOpenForm();
  Page().tree.reset();
  if (OpenForm().form_id == kFavoritesForm) OpenFormPage(OpenForm().page_id);
}

// ---- The list

constexpr LayoutRow kListRow[] = {
    {PropFontSize, 14},
    {PropTextIndent, 8},
    {PropTextVAlign, TextAlign::kCenter},
    {PropTextColor, theme::kText},
    {PropFocusTextColor, theme::kText},
    {PropHoverTextColor, theme::kText},
    {PropHoverFocusTextColor, theme::kText},
    {PropDisabledTextColor, theme::kTextDisabled},
    {PropSelectedFillColor, theme::kHeading},
    {PropFocusBackColor, theme::kRowHighlight},
    {PropHoverBackColor, theme::kHairline},
    {PropHoverFocusBackColor, theme::kRowHighlight},
    {PropItemIcon0, kRemoveIcon},
    {PropItemIcon1, kRemoveActiveIcon},
};

void GoToFavorite(const QuorletEntry& entry) {
  ClosePage();
  if (const forms::SETUP_PAGE* page = FindPageByFormId(entry.form_id)) {
    OpenFormPageAt(page->page_id, entry.key_group, entry.key_number);
  }
}

// The next row that can take the focus, else the one before, else a button.
const PageNode& SuccessorOf(const PageNode& row) {
  const PageNode* successor = &Node(kRecoverButton);
  bool passed = false;
  for (const PageTree& other : row.parent->children) {
    if (other.get() == &row) {
      passed = true;
    } else if (other->item.state == ControlState::kNormal) {
      successor = other.get();
      if (passed) break;
    }
  }
  return *successor;
}

void RemoveFavorite(const PageNode& row, const QuorletEntry& entry) {
  RemoveQuorletEntry(entry);
  FocusNode(SuccessorOf(row));
  UnlinkChildNode(Node(kFavoritesList), row);
}

PageNode* AppendFavoriteRow(const QuorletEntry& entry) {
  const forms::SETUP_CONTROL* const control = FindFavoriteControl(entry);
  if (!control) return nullptr;
  PageNode& row =
      AppendItem(Node(kFavoritesList),
                 {.widget = Widget::kItemButton, .box = {0, 0, 362, 23}, .style = kListRow});
  // The row stays usable whatever the state of its control, or the user could not remove it.
  row.item.value = GetControlPrompt(*control);
  row.item.on_event = [&row, entry](const ControlEvent& event) {
    if (event.code != EventCode::kActivated) return;
    if (event.data.Number() == toolkit::kItemOpened) return GoToFavorite(entry);
    RemoveFavorite(row, entry);
  };
  return &row;
}

void RebuildFavoriteRows() {
  PageNode& list = Node(kFavoritesList);
  list.children.clear();
  for (const QuorletEntry& entry : QuorletList()) AppendFavoriteRow(entry);
  if (!list.widget) return;
  ShowNewNodes(list);
  list.WidgetAs<CVerticalListContainer>()->GetListContent().SetY(0);
}

void AddFavorite(const QuorletEntry& entry) {
  const PageNode* const row = AddQuorletEntry(entry) ? AppendFavoriteRow(entry) : nullptr;
  if (!row) return;
  PageNode& list = Node(kFavoritesList);
  ShowNewNodes(list);
  list.WidgetAs<CVerticalListContainer>()->ScrollToShow(row->View()->GetBounds());
}

void OnDeleteAll() {
  DeleteAllFavorites();
  RebuildFavoriteRows();
}

void OnRecoverDefault() {
  RecoverDefaultFavorites();
  RebuildFavoriteRows();
}

// ---- The tree map

void SetBarPictures(PageNode& button, uint16_t first) {
  button.SetProperty({PropHoverImageId, first + 1});
  button.SetProperty({PropFocusImageId, first + 2});
  button.SetProperty({PropHoverFocusImageId, first + 2});
  SetNodeProperty(button, {PropImageId, first});
}

void ExpandOrCollapse(const PageNode& tree) {
  tree.View()->NotifyTree(Page().tree_map_expanded ? toolkit::CMD_EXPAND : toolkit::CMD_COLLAPSE);
  tree.WidgetAs<CVerticalListContainer>()->GetListContent().SetPosition(0, 0);
}

void ShowExpandToggle() {
  const bool expanded = Page().tree_map_expanded;
  SetNodeText(Node(kExpandLabel), expanded ? str::CollapseAll : str::ExpandAll);
  SetBarPictures(Node(kExpandToggle), expanded ? kCollapsePictures : kExpandPictures);
}

void ToggleExpandAll() {
  Page().tree_map_expanded = !Page().tree_map_expanded;
  ShowExpandToggle();
  const PageNode* const tree = Page().shown_tree;
  if (!tree) return;
  ExpandOrCollapse(*tree);
  if (!tree->children.empty()) FocusNode(*tree->children.front());
}

// A tree turns its pages from the row that had the focus last.
void SendToTree(ACTION_CODE action) {
  const PageNode* const tree = Page().shown_tree;
  toolkit::CView* const row = tree ? toolkit::CView::FindFirstFocusable(tree->View()) : nullptr;
  if (row) row->OnKey(action);
}

void TreePageUp() { SendToTree(ACTION_PAGE_UP); }
void TreePageDown() { SendToTree(ACTION_PAGE_DOWN); }

PageNode& FindOrBuildTree(const forms::SETUP_PAGE& page) {
  PageNode& area = Node(kTreeArea);
  for (const PageTree& tree : area.children) {
    if (tree->item.form_id == page.form_id) return *tree;
  }
  PageNode& tree = AppendItem(area, {.widget = Widget::kVerticalList, .box = {5, 2, 459, 512}});
  tree.item.form_id = page.form_id;
  AddControlTreeRows(tree, page, AddFavorite);
  ShowNewNodes(tree);
  if (Page().tree_map_expanded) ExpandOrCollapse(tree);
  return tree;
}

void ShowPageTree(uint16_t form_id) {
  const forms::SETUP_PAGE* const page = FindPageByFormId(form_id);
  if (!page) return;
  for (const PageTree& tab : Node(kTabList).children) {
    tab->View()->SetSelected(tab->item.form_id == form_id);
    tab->widget->OnSelectionChanged();
  }
  if (PageNode* shown = Page().shown_tree) SetNodeState(*shown, ControlState::kHidden);
  PageNode& tree = FindOrBuildTree(*page);
  Page().shown_tree = &tree;
  SetNodeState(tree, ControlState::kNormal);
  if (!tree.children.empty()) FocusNode(*tree.children.front());
}

void AppendTabs(PageNode& list) {
  for (const forms::SETUP_PAGE* page : ListTreeMapPages()) {
    ItemRecord& tab =
        AppendItem(list, {.widget = Widget::kButton, .box = {0, 0, 123, 23}, .style = kListRow})
            .item;
    tab.form_id = page->form_id;
    tab.value = GetPageTitle(*page);
    tab.on_activate = [form_id = page->form_id] { ShowPageTree(form_id); };
  }
}

// ---- The page

void OnFavoritesPageRoot(ItemRecord& /*root*/, ControlEvent& event) {
  if (event.code != EventCode::kDismissed) return;
  event.handled = true;
  ClosePage();
}

constexpr LayoutRow kBackdrop[] = {{PropBackColor, theme::kBackdrop}};
constexpr LayoutRow kPanelsInARow[] = {{PropNavigationMode, NavigationMode::kRow}};

template <uint16_t First>
constexpr LayoutRow kBarPictures[] = {{PropImageId, First},
                                      {PropHoverImageId, First + 1},
                                      {PropFocusImageId, First + 2},
                                      {PropHoverFocusImageId, First + 2}};

constexpr ItemRow kRoot[] = {
    {.widget = Widget::kPage,
     .box = kFullScreen,
     .style = kBackdrop,
     .on_event = OnFavoritesPageRoot},
    {.widget = Widget::kImage, .image = kPanelPicture, .box = {0, 54, 1024, 649}},
};

constexpr ItemRow kBody[] = {
    {.widget = Widget::kPage, .box = kFullScreen, .layout = kPanelsInARow},
    {.text = str::TreeMapHeading,
     .box = {14, 82, 598, 24},
     .style = style::kText<18, theme::kText>},
    {.text = str::FavoritesHeading,
     .box = {624, 82, 382, 24},
     .style = style::kText<18, theme::kText>},

    {.link = kTabColumn,
     .widget = Widget::kPage,
     .box = {15, 108, 127, 550},
     .style = style::kPanel},
    {.link = kTabList,
     .parent = kTabColumn,
     .widget = Widget::kVerticalList,
     .box = {2, 2, 123, 546}},
    {.link = kTreeArea,
     .widget = Widget::kPage,
     .box = {143, 108, 469, 516},
     .style = style::kPanel},

    {.link = kTreeBar, .widget = Widget::kPage, .box = {143, 626, 469, 31}, .style = style::kPanel},
    {.parent = kTreeBar,
     .widget = Widget::kButton,
     .box = {9, 3, 24, 24},
     .layout = kBarPictures<kPageUpPictures>,
     .handler = TreePageUp},
    {.parent = kTreeBar,
     .widget = Widget::kButton,
     .box = {48, 3, 24, 24},
     .layout = kBarPictures<kPageDownPictures>,
     .handler = TreePageDown},
    {.link = kExpandToggle,
     .parent = kTreeBar,
     .widget = Widget::kButton,
     .box = {90, 3, 24, 24},
     .handler = ToggleExpandAll},
    {.link = kExpandLabel,
     .parent = kTreeBar,
     .box = {118, 3, 220, 24},
     .style = style::kText<12, theme::kTextSecondary>},

    {.link = kFavoritesPanel,
     .widget = Widget::kPage,
     .box = {624, 108, 382, 357},
     .style = style::kPanel},
    {.link = kFavoritesList,
     .parent = kFavoritesPanel,
     .widget = Widget::kVerticalList,
     .box = {5, 2, 372, 353}},

    {.widget = Widget::kImage, .image = picture::kHelp, .box = {623, 515, 26, 26}},
    {.text = str::FavoritesInstructions,
     .box = {657, 516, 349, 108},
     .style = style::kText<14, theme::kTextSecondary>,
     .layout = style::kParagraph},

    {.link = kButtonBar, .widget = Widget::kPage, .box = {623, 624, 384, 35}},
    {.link = kRecoverButton,
     .parent = kButtonBar,
     .widget = Widget::kButton,
     .text = str::RecoverDefault,
     .box = {0, 0, 126, 35},
     .style = style::kButton,
     .handler = OnRecoverDefault},
    {.parent = kButtonBar,
     .widget = Widget::kButton,
     .text = str::DeleteAll,
     .box = {129, 0, 126, 35},
     .style = style::kButton,
     .handler = OnDeleteAll},
    {.parent = kButtonBar,
     .widget = Widget::kButton,
     .text = str::ExitEsc,
     .box = {258, 0, 126, 35},
     .style = style::kButton,
     .handler = ClosePage},
};

// Built at each opening, so that its texts are those of the present language.
void OpenFavoritesPage() {
  if (!IsAdvancedModeShown()) return;
  PageTree& tree = Page().tree;
  tree = BuildPageTree(kRoot);
  AppendBackdrop(*tree, kFramePicture);
  AppendVersionLine(*tree);
  AppendItems(*tree, kBody);
  AppendTabs(Node(kTabList));
  RebuildFavoriteRows();
  ShowExpandToggle();
  ShowPage(tree.get());
  ShowPageTree(kFirstShownForm);
}

void BuildQuorletTabRows(PageNode& list) {
  for (const QuorletEntry& entry : QuorletList()) {
    if (const auto* control = FindFavoriteControl(entry))
      BuildControlRow(list, *control, entry.form_id);
  }
}

}  // namespace

void RegisterFavorites() {
  RegisterFunctionKey(SCAN_F3, OpenFavoritesPage);
  RegisterBarButton(BarButton::kFavorites, OpenFavoritesPage);
  RegisterFormExtension(
      {.form_id = kFavoritesForm, .append_rows = BuildQuorletTabRows, .holds_shortcuts = true});
  RegisterSaveParticipant({.store = StoreQuorlet});
}

}  // namespace setup

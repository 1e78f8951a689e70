#include "gui/setup/advanced/form_pages.h"

#include "engine/run_state.h"
#include "forms/model/setup_model.h"
#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/advanced/extensions.h"
#include "gui/setup/advanced/form_navigation.h"
#include "gui/setup/bridge/control_rows.h"
#include "gui/setup/bridge/control_values.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/bridge/page_lookup.h"
#include "gui/setup/pages/item_table.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/pictures.h"
#include "gui/setup/pages/styles.h"
#include "platform/hii/strings.h"

namespace setup {
namespace {

constexpr uint16_t kRootForm = 10001;
constexpr uint16_t kHiddenQuestionsForm = 10005;
// Shown only when a boot flow has asked for a start page.
constexpr EFI_GUID kRecoveryFormset = "80E1202E-2697-4264-9CC9-80762C3E5863"_guid;
constexpr uint16_t kRecoveryForm = 1;

constexpr uint16_t kFormBackdrop = 2;

enum Link : LinkId { kControlList = 1, kPathButton };

constexpr LayoutRow kListLayout[] = {{PropListSpacing, 2}};

constexpr ItemRow kFormPage[] = {
    {.widget = Widget::kPage, .box = {0, 0, 837, 466}},
    {.widget = Widget::kImage, .image = kFormBackdrop, .box = {0, 0, 837, 466}},
    {.link = kControlList,
     .widget = Widget::kVerticalList,
     .box = {0, 5, 837, 456},
     .layout = kListLayout},
};

constexpr LayoutRow kBackRowLayout[] = {
    {PropPaddingLeft, 8},
    {PropPaddingTop, 4},
    {PropSpacingX, 8},
    {PropFocusBackColor, theme::kRowFocus},
    {PropHoverBackColor, theme::kRowHover},
};

constexpr LayoutRow kArrowLayout[] = {{PropHoverImageId, picture::kBackActive}};

constexpr LayoutRow kPathLayout[] = {
    {PropFontSize, 14},
    {PropTextVAlign, TextAlign::kCenter},
    {PropTextColor, theme::kTextSecondary},
    {PropFocusTextColor, theme::kText},
    {PropHoverTextColor, theme::kText},
    {PropHoverFocusTextColor, theme::kText},
};

void OnBackRowClick() { OpenParentForm(); }

constexpr ItemRow kBackRow[] = {
    {.widget = Widget::kScroll, .box = {0, 0, 816, 33}, .layout = kBackRowLayout},
    {.widget = Widget::kImageButton,
     .image = picture::kBack,
     .box = {0, 0, 27, 25},
     .layout = kArrowLayout,
     .focusable = false,
     .handler = OnBackRowClick},
    {.link = kPathButton,
     .widget = Widget::kButton,
     .box = {0, 0, 736, 25},
     .layout = kPathLayout,
     .handler = OnBackRowClick},
};

// Extensions are for the board's own forms; another driver may use the same ids.
const FormExtension* ExtensionOf(const forms::SETUP_PAGE& page) {
  return FindPageByFormId(page.form_id) == &page ? FindFormExtension(page.form_id) : nullptr;
}

void AppendBackRow(PageNode& list, uint16_t page_id) {
  ItemRecord& path = NodeAt(AppendItems(list, kBackRow), kPathButton).item;
  path.fetch = [page_id] { return GetOpenPagePath(page_id); };
}

PageNode& AppendFormPage(const forms::SETUP_PAGE& page) {
  PageNode& form = AppendItems(FormArea(), kFormPage);
  PageNode& list = NodeAt(form, kControlList);
  form.item.type = ItemType::kForm;
  form.item.state = toolkit::ControlState::kHidden;
  list.item.type = ItemType::kFormContent;
  form.item.page_id = list.item.page_id = page.page_id;
  form.item.form_id = list.item.form_id = page.form_id;

  if (FindParentPage(page)) AppendBackRow(list, page.page_id);
  const FormExtension* const extension = ExtensionOf(page);
  AppendControlRows(list, page);
  if (extension && extension->append_rows) extension->append_rows(list);
  return form;
}

}  // namespace

bool HasFormPage(const forms::SETUP_PAGE& page) {
  if (!page.IsBound() || page.form_id == kRootForm || page.form_id == kHiddenQuestionsForm) {
    return false;
  }
  const bool is_recovery =
      page.form_id == kRecoveryForm && forms::FormsetKeyOf(page).guid == kRecoveryFormset;
  return !is_recovery || engine::StartPageIndex() != 0;
}

PageNode* FindFormNode(uint16_t page_id) {
  for (const PageTree& form : FormArea().children) {
    if (form->item.page_id == page_id) return form.get();
  }
  return nullptr;
}

PageNode* BuildFormPageNodes(uint16_t page_id) {
  const forms::SETUP_PAGE* const page = FindPageById(page_id);
  if (!page || !HasFormPage(*page)) return nullptr;
  const FormExtension* const extension = ExtensionOf(*page);
  if (extension && extension->append_rows) RetireFormPage(page_id);
  PageNode* const form = FindFormNode(page_id);
  return form ? form : &AppendFormPage(*page);
}

void RetireFormPage(uint16_t page_id) {
  if (const PageNode* form = FindFormNode(page_id)) UnlinkChildNode(FormArea(), *form);
}

void HideFormPages() {
  for (const PageTree& form : FormArea().children)
    SetNodeState(*form, toolkit::ControlState::kHidden);
}

void OnControlRowFocus(const ItemRecord& row, bool leaving) {
  if (!AdvancedModeTree() || !IsWithin(row.node, FormArea())) return;
  if (leaving || !row.control) return ShowFormHelp();
  RememberFocusedRow(row.node);
  SetHelpText([control = row.control] { return GetControlHelp(*control); });
}

void ShowFormHelp() {
  const forms::SETUP_PAGE* const page = FindPageById(OpenForm().page_id);
  const FormExtension* const extension = page ? ExtensionOf(*page) : nullptr;
  const EFI_STRING_ID help = extension ? extension->help : 0;
  SetHelpText([help] { return help != 0 ? GetLocalizedString(help) : std::u16string{}; });
}

}  // namespace setup

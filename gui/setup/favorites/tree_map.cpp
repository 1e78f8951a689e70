#include "gui/setup/favorites/tree_map.h"

#include <algorithm>

#include "forms/model/setup_model.h"
#include "forms/questions/special_items.h"
#include "gui/setup/advanced/form_pages.h"
#include "gui/setup/bridge/control_values.h"
#include "gui/setup/bridge/page_lookup.h"
#include "gui/setup/pages/item_table.h"
#include "gui/setup/pages/styles.h"

namespace setup {
namespace {

using forms::SETUP_CONTROL;
using forms::SETUP_PAGE;

// Their submenus are listed, but do not open.
constexpr uint16_t kTreeMapExcludedForms[] = {10025, 10022, 10023, 10024, 10039,
                                              10074, 10258, 10027, 10028};

enum Picture : uint16_t { kExpandedIcon = 4810, kCollapsedIcon, kAddIcon, kAddActiveIcon };

constexpr LayoutRow kTreeRow[] = {
    {PropWidth, 445},
    {PropHeight, 23},
    {PropAutoHeight, true},
    {PropFontSize, 14},
    {PropTreeIcon0, kExpandedIcon},
    {PropTreeIcon1, kCollapsedIcon},
    {PropTreeIcon3, kAddIcon},
    {PropTreeIcon4, kAddActiveIcon},
};

// A favourite names its page by the form id alone, so it can only be on one of the board's own.
bool IsBoardPage(const SETUP_PAGE& page) {
  return HasFormPage(page) && FindPageByFormId(page.form_id) == &page;
}

// Whether a control can be greyed, read-only or suppressed at the moment does not matter: the user
// may want it among the favourites for the times when it is not.
bool HasTreeRow(const SETUP_CONTROL& control) {
  const bool is_text = control.type == forms::CONTROL_TYPE_LABEL ||
                       control.type == forms::CONTROL_TYPE_TEXT ||
                       control.type == forms::CONTROL_TYPE_SUBTITLE;
  return !is_text && control.prompt != 0 &&
         forms::GetSpecialItemValue(control) != forms::kListTemplate;
}

class TreeBuilder {
 public:
  explicit TreeBuilder(TreeRowHandler on_chosen) : on_chosen_{on_chosen} {}

  void AddPage(PageNode& parent, const SETUP_PAGE& page) {
    path_.push_back(&page);
    for (const SETUP_CONTROL& control : page.controls) {
      if (!HasTreeRow(control)) continue;
      PageNode& row = AddRow(parent, control, page.form_id);
      if (const SETUP_PAGE* subpage = PageBelow(control)) AddPage(row, *subpage);
      row.SetProperty({PropExpandable, !row.children.empty()});
    }
    path_.pop_back();
  }

 private:
  PageNode& AddRow(PageNode& parent, const SETUP_CONTROL& control, uint16_t form_id) const {
    PageNode& row = AppendItem(parent, {.widget = Widget::kTreeNode, .style = kTreeRow});
    const QuorletEntry entry{control.key_number, control.key_group, form_id};
    row.item.value = GetControlPrompt(control);
    row.item.on_activate = [entry, on_chosen = on_chosen_] { on_chosen(entry); };
    return row;
  }

  const SETUP_PAGE* PageBelow(const SETUP_CONTROL& control) const {
    if (control.type != forms::CONTROL_TYPE_SUBMENU) return nullptr;
    const SETUP_PAGE* const page = FindPageById(control.destination_page);
    const bool opens = page && IsBoardPage(*page) && std::ranges::count(path_, page) == 0 &&
                       std::ranges::count(kTreeMapExcludedForms, page->form_id) == 0;
    return opens ? page : nullptr;
  }

  TreeRowHandler on_chosen_;
  std::vector<const SETUP_PAGE*> path_;
};

}  // namespace

std::vector<const SETUP_PAGE*> ListTreeMapPages() {
  std::vector<const SETUP_PAGE*> pages;
  for (const SETUP_PAGE& page : forms::PageList()) {
    if (IsBoardPage(page) && page.form_id != kFavoritesForm && !page.flags.not_listed &&
        !FindParentPage(page)) {
      pages.push_back(&page);
    }
  }
  return pages;
}

void AddControlTreeRows(PageNode& list, const SETUP_PAGE& page, TreeRowHandler on_chosen) {
  TreeBuilder{on_chosen}.AddPage(list, page);
}

}  // namespace setup

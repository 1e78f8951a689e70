#include "gui/setup/advanced/menu_tabs.h"

#include <vector>

#include "forms/model/setup_model.h"
#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/advanced/form_navigation.h"
#include "gui/setup/advanced/form_pages.h"
#include "gui/setup/bridge/page_lookup.h"
#include "gui/setup/pages/item_table.h"
#include "gui/setup/pages/styles.h"

namespace setup {
namespace {

constexpr uint16_t kUnderline = 3;

constexpr LayoutRow kTab[] = {
    {PropHeight, 29},
    {PropButtonWidth, 180},
    {PropIconAutoSize, true},
    {PropFontSize, 18},
    {PropTextVAlign, TextAlign::kCenter},
    {PropTextColor, theme::kText},
    {PropHoverTextColor, theme::kAccent},
    {PropFocusTextColor, theme::kHeading},
    {PropHoverFocusTextColor, theme::kHeading},
    {PropSelectedFillColor, theme::kHeading},
    {PropFocusImageId, kUnderline},
    {PropHoverFocusImageId, kUnderline},
};

std::vector<uint16_t> ListTopPages() {
  std::vector<uint16_t> top_pages;
  for (const forms::SETUP_PAGE& page : forms::PageList()) {
    if (HasFormPage(page) && !page.flags.not_listed && !FindParentPage(page)) {
      top_pages.push_back(page.page_id);
    }
  }
  return top_pages;
}

void AppendTab(uint16_t page_id) {
  ItemRecord& tab = AppendItem(TabRow(), {.widget = Widget::kButton, .style = kTab}).item;
  tab.page_id = page_id;
  tab.on_activate = [page_id] { OpenMenuTab(page_id); };
  tab.fetch = [page_id] {
    const forms::SETUP_PAGE* const page = FindPageById(page_id);
    return page ? GetPageTitle(*page) : u"";
  };
}

}  // namespace

void UpdateMenuTabs() {
  PageNode& row = TabRow();
  std::vector<uint16_t> present;
  for (const PageTree& tab : row.children) present.push_back(tab->item.page_id);
  const std::vector<uint16_t> wanted = ListTopPages();
  if (wanted == present) return;

  row.children.clear();
  for (const uint16_t page_id : wanted) AppendTab(page_id);
  row.Raise(Pending::kRecreate);
}

PageNode* FindMenuTab(uint16_t page_id) {
  // The forms of other drivers can make a ring of parents.
  const forms::SETUP_PAGE* page = FindPageById(page_id);
  for (size_t steps = forms::PageList().size(); page && steps > 0; --steps) {
    for (const PageTree& tab : TabRow().children) {
      if (tab->item.page_id == page->page_id) return tab.get();
    }
    page = FindParentPage(*page);
  }
  return nullptr;
}

}  // namespace setup

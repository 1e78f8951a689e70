#include "forms/binding/page_links.h"

#include <unordered_set>
#include <vector>

#include "forms/binding/formset_table.h"
#include "forms/binding/page_adjust.h"
#include "forms/ifr/formset_parser.h"
#include "forms/model/setup_model.h"
#include "forms/questions/references.h"
#include "forms/questions/special_items.h"

namespace forms {
namespace {

SETUP_CONTROL RootEntry(const SETUP_PAGE& page, uint16_t prompt, uint16_t help) {
  return {.handle = page.handle,
          .type = CONTROL_TYPE_SUBMENU,
          .page_id = kRootPage,
          .destination_page = page.page_id,
          .prompt = prompt,
          .help = help};
}

// One entry for each formset, and one for each of the board's tabs.
void FillRootPage() {
  std::vector<SETUP_CONTROL> entries;
  std::unordered_set<EFI_HII_HANDLE> formsets_seen;
  for (const SETUP_PAGE& page : PageList()) {
    if (!page.IsBound()) continue;
    if (formsets_seen.insert(page.handle).second) {
      const FormsetTexts texts = GetHandleClass(page.handle).ValueOr({});
      entries.push_back(RootEntry(page, texts.title, texts.help));
      entries.back().flags.visible = !IsCompiledFormset(FormsetKeyOf(page).guid);
    } else if (IsTabPage(page)) {
      entries.push_back(RootEntry(page, page.title, 0));
    }
  }
  if (SETUP_PAGE* const root = GetPageByIndex(kRootPage)) root->controls = std::move(entries);
}

void AdoptDynamicPages() {
  const uint16_t dynamic_root = DynamicRootPage();
  for (SETUP_PAGE& page : PageList()) {
    if (!page.IsBound() || !page.flags.dynamic) continue;
    const SETUP_PAGE* const parent = GetPageByIndex(page.parent_id);
    if (parent == nullptr || !parent->IsBound()) page.parent_id = dynamic_root;
  }
}

}  // namespace

void LinkPages() {
  FillRootPage();
  AdoptDynamicPages();
  for (SETUP_PAGE& page : PageList()) {
    for (SETUP_CONTROL& control : page.controls) ResolveRefTarget(page, control);
  }
}

uint16_t DynamicRootPage() {
  for (const SETUP_PAGE& page : PageList()) {
    if (!page.IsBound() || !IsCompiledFormset(FormsetKeyOf(page).guid)) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      if (control.IsSubmenu() && IsListTemplate(control, SpecialKind::kFormsets)) {
        return page.page_id;
      }
    }
  }
  return kRootPage;
}

}  // namespace forms

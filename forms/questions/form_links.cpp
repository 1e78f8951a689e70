#include "forms/questions/form_links.h"

#include <algorithm>
#include <map>
#include <utility>

#include "forms/model/setup_model.h"
#include "platform/base/instance.h"

namespace forms {
namespace {

// A form by its handle and id, which stay while setup runs.
using FormKey = std::pair<EFI_HII_HANDLE, uint16_t>;

struct FormLinks {
  std::map<FormKey, std::vector<FormLink>> opened_by;
};

FormKey KeyOf(const SETUP_PAGE& page) { return {page.handle, page.form_id}; }

bool IsAncestorOrSelf(const SETUP_PAGE& ancestor, const SETUP_PAGE& page) {
  const SETUP_PAGE* current = &page;
  for (size_t steps = 0; steps < PageList().size() && current != nullptr; ++steps) {
    if (current == &ancestor) return true;
    if (current->page_id == kRootPage) break;
    current = GetPageByIndex(current->parent_id);
  }
  return false;
}

// The page that the link leads into, unless it is a link back up.
const SETUP_PAGE* WayInto(const SETUP_CONTROL& link) {
  const SETUP_PAGE* const from = GetPageByIndex(link.page_id);
  const SETUP_PAGE* const to = GetPageByIndex(link.destination_page);
  if (!link.IsSubmenu() || !link.flags.interactive || from == nullptr || to == nullptr ||
      !from->IsBound() || !to->IsBound() || IsAncestorOrSelf(*to, *from)) {
    return nullptr;
  }
  return to;
}

FormLink NameOf(const SETUP_CONTROL& link) {
  return {FormsetKeyOf(*GetPageByIndex(link.page_id)).guid, link.question_id};
}

}  // namespace

void NoteFormOpenedBy(const SETUP_CONTROL& link) {
  const SETUP_PAGE* const to = WayInto(link);
  if (to == nullptr) return;
  const FormLink named = NameOf(link);
  std::vector<FormLink>& links = Instance<FormLinks>().opened_by[KeyOf(*to)];
  if (std::ranges::count(links, named) == 0) links.push_back(named);
}

std::vector<FormLink> LinksThatOpened(const SETUP_PAGE& page) {
  const auto& opened_by = Instance<FormLinks>().opened_by;
  const auto found = opened_by.find(KeyOf(page));
  return found == opened_by.end() ? std::vector<FormLink>{} : found->second;
}

std::vector<FormLink> LinksInto(const SETUP_PAGE& page) {
  std::vector<FormLink> links;
  for (const SETUP_PAGE& from : PageList()) {
    if (!from.IsBound()) continue;
    for (const SETUP_CONTROL& control : from.controls) {
      if (WayInto(control) == &page && std::ranges::count(links, NameOf(control)) == 0) {
        links.push_back(NameOf(control));
      }
    }
  }
  return links;
}

const SETUP_CONTROL* FindLink(const FormLink& link) {
  for (const SETUP_PAGE& page : PageList()) {
    if (!page.IsBound() || FormsetKeyOf(page).guid != link.formset) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      if (control.question_id == link.question_id && control.IsSubmenu() &&
          control.flags.interactive) {
        return &control;
      }
    }
  }
  return nullptr;
}

void ForgetFormLinks() { Instance<FormLinks>().opened_by.clear(); }

}  // namespace forms

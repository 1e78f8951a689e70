#include "gui/setup/bridge/page_lookup.h"

#include <algorithm>

#include "forms/model/setup_model.h"
#include "platform/hii/strings.h"

namespace setup {
namespace {

using forms::SETUP_PAGE;

// The form whose links are the tabs.
constexpr uint16_t kRootFormId = 10001;

bool IsInFormset(const SETUP_PAGE& page, const EFI_GUID& formset) {
  const EFI_GUID& own = forms::FormsetKeyOf(page).guid;
  return own == formset || own == EFI_GUID{};
}

}  // namespace

SETUP_PAGE* FindPageByFormAndGuid(uint16_t form_id, const EFI_GUID& formset) {
  for (SETUP_PAGE& page : forms::PageList()) {
    if (page.IsBound() && page.form_id == form_id && IsInFormset(page, formset)) return &page;
  }
  return nullptr;
}

SETUP_PAGE* FindPageByFormId(uint16_t form_id) {
  return FindPageByFormAndGuid(form_id, kSetupFormsetGuid);
}

SETUP_PAGE* FindPageById(uint16_t page_id) {
  SETUP_PAGE* const page = forms::GetPageByIndex(page_id);
  return page != nullptr && page->IsBound() ? page : nullptr;
}

SETUP_PAGE* FindParentPage(const SETUP_PAGE& page) {
  SETUP_PAGE* const parent = FindPageById(page.parent_id);
  if (parent == nullptr || parent == &page) return nullptr;
  const bool is_root = parent->form_id == kRootFormId && IsInFormset(*parent, kSetupFormsetGuid);
  return is_root ? nullptr : parent;
}

std::u16string GetPageTitle(const SETUP_PAGE& page) {
  return GetLocalizedString(page.handle, page.title);
}

std::u16string GetPagePath(const SETUP_PAGE& page, size_t levels) {
  // Other drivers' forms can link in a circle.
  levels = std::min(levels, forms::PageList().size());
  std::u16string path = GetPageTitle(page);
  for (const SETUP_PAGE* above = FindParentPage(page); above != nullptr && levels > 1; --levels) {
    path.insert(0, GetPageTitle(*above) + u'\\');
    above = FindParentPage(*above);
  }
  return path;
}

}  // namespace setup

#include "engine/hooks/page_arrangement.h"

#include <algorithm>
#include <span>

#include "forms/model/setup_model.h"

namespace engine {
namespace {

struct PAGE_ADJUST_ENTRY {
  EFI_GUID formset;
  uint16_t form_id;
};

constexpr EFI_GUID kSetupFormset = "7B59104A-C00D-4158-87FF-F04D6396A915"_guid;
constexpr EFI_GUID kHelperFormset = "941BC855-BF7E-4FCB-882F-7AEAD15C9D47"_guid;

constexpr PAGE_ADJUST_ENTRY kTopLevelPages[] = {
    {kSetupFormset, 10003}, {kSetupFormset, 10004}, {kSetupFormset, 10009}, {kSetupFormset, 10010},
    {kSetupFormset, 10013}, {kSetupFormset, 10015}, {kSetupFormset, 10017}, {kSetupFormset, 10018},
};

constexpr PAGE_ADJUST_ENTRY kUnlistedPages[] = {
    {kSetupFormset, 10001},
    {kSetupFormset, 10019},
    {kHelperFormset, 0},
};

bool IsIn(std::span<const PAGE_ADJUST_ENTRY> table, const forms::SETUP_PAGE& page) {
  return std::any_of(table.begin(), table.end(), [&](const PAGE_ADJUST_ENTRY& entry) {
    return entry.form_id == page.form_id && entry.formset == forms::FormsetKeyOf(page).guid;
  });
}

}  // namespace

void ArrangeSetupPages() {
  for (forms::SETUP_PAGE& page : forms::PageList()) {
    if (IsIn(kTopLevelPages, page)) page.parent_id = forms::kRootPage;
    if (IsIn(kUnlistedPages, page)) {
      page.flags.not_listed = true;
      page.flags.dynamic = false;
    }
  }
}

}  // namespace engine

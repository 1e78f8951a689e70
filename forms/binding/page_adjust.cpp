#include "forms/binding/page_adjust.h"

#include <algorithm>
#include <span>

#include "forms/model/setup_model.h"

namespace forms {
namespace {

struct PAGE_ADJUST_ENTRY {
  EFI_GUID formset;
  uint16_t form_id;
};

constexpr EFI_GUID kBoard = "7B59104A-C00D-4158-87FF-F04D6396A915"_guid;

constexpr PAGE_ADJUST_ENTRY kTabPages[] = {
    {kBoard, 10003}, {kBoard, 10004}, {kBoard, 10009}, {kBoard, 10010},
    {kBoard, 10013}, {kBoard, 10015}, {kBoard, 10017}, {kBoard, 10018},
};

constexpr PAGE_ADJUST_ENTRY kUnlistedPages[] = {
    {kBoard, 10001},
    {kBoard, 10019},
    {"941BC855-BF7E-4FCB-882F-7AEAD15C9D47"_guid, 0},
};

bool IsInTable(const SETUP_PAGE& page, std::span<const PAGE_ADJUST_ENTRY> table) {
  return std::any_of(table.begin(), table.end(), [&](const PAGE_ADJUST_ENTRY& entry) {
    return entry.form_id == page.form_id && entry.formset == FormsetKeyOf(page).guid;
  });
}

}  // namespace

bool IsTabPage(const SETUP_PAGE& page) { return IsInTable(page, kTabPages); }

void ArrangeSetupPages() {
  for (SETUP_PAGE& page : PageList()) {
    if (IsTabPage(page)) page.parent_id = kRootPage;
    if (IsInTable(page, kUnlistedPages)) {
      page.flags.not_listed = true;
      page.flags.dynamic = false;
    }
  }
}

}  // namespace forms

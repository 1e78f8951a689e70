// Finds the engine's bound pages, and names their places in the tree of pages.
#pragma once

#include <cstdint>
#include <string>

#include "forms/model/page.h"
#include "platform/base/guid.h"

namespace setup {

// The formset of the board's own settings.
inline constexpr EFI_GUID kSetupFormsetGuid = "7B59104A-C00D-4158-87FF-F04D6396A915"_guid;

// Each gives null when no bound page fits. A page without a formset key fits every formset.
forms::SETUP_PAGE* FindPageByFormAndGuid(uint16_t form_id, const EFI_GUID& formset);
forms::SETUP_PAGE* FindPageByFormId(uint16_t form_id);  // In the board's own formset.
forms::SETUP_PAGE* FindPageById(uint16_t page_id);

// Null for a top page: one that hangs below the root page or the root form.
forms::SETUP_PAGE* FindParentPage(const forms::SETUP_PAGE& page);

std::u16string GetPageTitle(const forms::SETUP_PAGE& page);

// The titles from the top page down to this one, joined by backslashes. With `levels`, only so many
// from the end are given.
std::u16string GetPagePath(const forms::SETUP_PAGE& page, size_t levels = SIZE_MAX);

}  // namespace setup

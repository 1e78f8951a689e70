// Finds bound pages, questions and variables by the names that IFR gives them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "forms/model/page.h"
#include "platform/base/guid.h"

namespace forms {

// Each gives the first match in list order, or null.
SETUP_PAGE* FindPageByFormsetGuid(const EFI_GUID& formset);
SETUP_PAGE* FindPageByFormsetAndForm(const EFI_GUID& formset, uint16_t form_id);

// The first page of each formset whose driver has this device path.
std::vector<SETUP_PAGE*> FindPagesByDevicePath(std::u16string_view device_path);

const SETUP_CONTROL* FindQuestionOnPage(const SETUP_PAGE& page, uint16_t question_id);
// Looks on that page first, then on the other pages of its formset.
const SETUP_CONTROL* FindQuestion(uint16_t page_id, uint16_t question_id);

std::optional<uint32_t> FindVariableByStore(uint16_t store_id, EFI_HII_HANDLE handle);

}  // namespace forms

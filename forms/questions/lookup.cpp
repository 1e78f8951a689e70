#include "forms/questions/lookup.h"

#include <unordered_set>

#include "forms/binding/hii_packages.h"
#include "forms/model/setup_model.h"

namespace forms {

SETUP_PAGE* FindPageByFormsetGuid(const EFI_GUID& formset) {
  for (SETUP_PAGE& page : PageList()) {
    if (page.IsBound() && FormsetKeyOf(page).guid == formset) return &page;
  }
  return nullptr;
}

SETUP_PAGE* FindPageByFormsetAndForm(const EFI_GUID& formset, uint16_t form_id) {
  for (SETUP_PAGE& page : PageList()) {
    if (page.IsBound() && page.form_id == form_id && FormsetKeyOf(page).guid == formset) {
      return &page;
    }
  }
  return nullptr;
}

std::vector<SETUP_PAGE*> FindPagesByDevicePath(std::u16string_view device_path) {
  std::vector<SETUP_PAGE*> pages;
  std::unordered_set<EFI_HII_HANDLE> formsets_seen;
  for (SETUP_PAGE& page : PageList()) {
    if (!page.IsBound() || !formsets_seen.insert(page.handle).second) continue;
    const auto text = GetHandleDevicePathText(page.handle);
    if (text && *text == device_path) pages.push_back(&page);
  }
  return pages;
}

const SETUP_CONTROL* FindQuestionOnPage(const SETUP_PAGE& page, uint16_t question_id) {
  for (const SETUP_CONTROL& control : page.controls) {
    // Checks, rules and reset buttons keep other ids in the same field.
    if (control.question_id == question_id && HasQuestionHeader(control.opcode.Code())) {
      return &control;
    }
  }
  return nullptr;
}

const SETUP_CONTROL* FindQuestion(uint16_t page_id, uint16_t question_id) {
  const SETUP_PAGE* const first = GetPageByIndex(page_id);
  if (first == nullptr || !first->IsBound()) return nullptr;
  if (const SETUP_CONTROL* const control = FindQuestionOnPage(*first, question_id)) return control;
  for (const SETUP_PAGE& page : PageList()) {
    if (page.handle != first->handle) continue;
    if (const SETUP_CONTROL* const control = FindQuestionOnPage(page, question_id)) return control;
  }
  return nullptr;
}

std::optional<uint32_t> FindVariableByStore(uint16_t store_id, EFI_HII_HANDLE handle) {
  for (uint32_t index = 0; index < VariableList().size(); ++index) {
    const SETUP_VARIABLE& variable = VariableList()[index];
    if (variable.handle == handle && variable.store_id == store_id) return index;
  }
  return std::nullopt;
}

}  // namespace forms

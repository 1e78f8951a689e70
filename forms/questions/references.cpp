#include "forms/questions/references.h"

#include "forms/model/setup_model.h"
#include "forms/questions/lookup.h"
#include "platform/hii/strings.h"
#include "platform/uefi/protocols/hii_config_access.h"

namespace forms {
namespace {

// The kinds of REF differ only in length.
constexpr size_t kRef5Size = sizeof(EFI_IFR_QUESTION);
constexpr size_t kRef2Size = offsetof(EFI_IFR_REF4, FormSetId);
constexpr size_t kRef3Size = offsetof(EFI_IFR_REF4, DevicePath);
constexpr size_t kRef4Size = sizeof(EFI_IFR_REF4);

const SETUP_PAGE* FindPageOfDevice(EFI_HII_HANDLE handle, uint16_t device_path_string) {
  const std::u16string path = GetLocalizedString(handle, device_path_string);
  if (path.empty()) return nullptr;
  const auto pages = FindPagesByDevicePath(path);
  return pages.empty() ? nullptr : pages.front();
}

bool IsAncestorOrSelf(const SETUP_PAGE& ancestor, const SETUP_PAGE& page) {
  const SETUP_PAGE* current = &page;
  for (size_t steps = 0; steps < PageList().size() && current != nullptr; ++steps) {
    if (current->page_id == ancestor.page_id) return true;
    if (current->page_id == kRootPage) break;
    current = GetPageByIndex(current->parent_id);
  }
  return false;
}

// A REF5 has its target as its default value.
void ResolveByValue(const SETUP_PAGE& page, SETUP_CONTROL& control) {
  const auto value = FromBytes<EFI_HII_REF>(control.std_default);
  const EFI_GUID formset = value.FormSetGuid;
  const SETUP_PAGE* target = nullptr;
  if (value.DevicePath != 0) {
    target = FindPageOfDevice(control.handle, value.DevicePath);
  } else if (formset != EFI_GUID{}) {
    target = FindPageByFormsetAndForm(formset, value.FormId);
  }
  const bool found = target != nullptr && FindQuestionOnPage(*target, value.QuestionId) != nullptr;
  control.destination_page = found ? target->page_id : page.page_id;
  control.target_question_id = found ? value.QuestionId : control.prompt;
}

void ResolveByFormset(const SETUP_PAGE& page, SETUP_CONTROL& control) {
  const auto ref = control.opcode.As<EFI_IFR_REF4>();
  const EFI_GUID formset = ref.FormSetId;
  SETUP_PAGE* const named =
      formset != EFI_GUID{} ? FindPageByFormsetAndForm(formset, ref.FormId) : nullptr;
  // A link back up must not make a loop of the way to the top.
  if (named != nullptr && !IsAncestorOrSelf(*named, page)) named->parent_id = page.page_id;

  const SETUP_PAGE* target = named;
  if (control.opcode.Size() >= kRef4Size) {
    target = FindPageOfDevice(control.handle, ref.DevicePath);
    if (target == nullptr) target = &page;
  } else if (target == nullptr) {
    target = FindPageByFormsetAndForm(FormsetKeyOf(page).guid, ref.FormId);
  }
  if (target != nullptr) control.destination_page = target->page_id;
}

}  // namespace

void ResolveRefTarget(const SETUP_PAGE& page, SETUP_CONTROL& control) {
  if (control.opcode.Code() != Op::kRef) return;
  const size_t size = control.opcode.Size();
  if (size == kRef5Size) ResolveByValue(page, control);
  if (size >= kRef2Size) control.target_question_id = control.opcode.As<EFI_IFR_REF4>().QuestionId;
  if (size >= kRef3Size) ResolveByFormset(page, control);
}

}  // namespace forms

#include "forms/binding/form_changes.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/binding/formset_table.h"
#include "forms/binding/hii_packages.h"
#include "forms/binding/package_queue.h"
#include "forms/binding/page_adjust.h"
#include "forms/binding/page_links.h"
#include "forms/binding/refresh_events.h"
#include "forms/front_end.h"
#include "forms/ifr/formset_parser.h"
#include "forms/model/setup_model.h"
#include "forms/questions/callbacks.h"
#include "forms/values/defaults.h"
#include "forms/values/value_cache.h"

namespace forms {
namespace {

// The page on the screen, when it is one of the handle's.
std::optional<uint16_t> FindOpenPageOf(EFI_HII_HANDLE handle) {
  const std::optional<uint16_t> open = GetFrontEnd().CurrentFormPage();
  const SETUP_PAGE* const page = open ? GetPageByIndex(*open) : nullptr;
  return page != nullptr && page->handle == handle ? open : std::nullopt;
}

void ReopenPage(std::optional<uint16_t> page_id) {
  if (!page_id) return;
  GetFrontEnd().OpenFormPage(PageList()[*page_id].IsBound() ? *page_id : DynamicRootPage());
}

// The pages keep their handle and form id, by which a new package can claim them.
void MarkPagesRemoved(EFI_HII_HANDLE handle) {
  CloseRefreshEvents(handle);
  for (SETUP_PAGE& page : PageList()) {
    if (page.handle != handle) continue;
    GetFrontEnd().RetireFormPage(page.page_id);
    page.removed = true;
    page.controls = {};
  }
}

// Releases the removed pages that nothing has claimed, and lets everyone know.
void CompleteFormsetUpdate() {
  for (SETUP_PAGE& page : PageList()) {
    if (page.removed) page = {.page_id = page.page_id};
  }
  LinkPages();
  PublishDynamicPageCount();
}

// Drivers can share a UEFI variable.
EFI_HII_HANDLE FindOtherUser(uint32_t variable_index) {
  for (const SETUP_PAGE& page : PageList()) {
    for (const SETUP_CONTROL& control : page.controls) {
      if (page.IsBound() && control.variable_index == variable_index) return page.handle;
    }
  }
  return nullptr;
}

void ReleaseVariables(EFI_HII_HANDLE handle) {
  for (uint32_t index = 0; index < VariableList().size(); ++index) {
    SETUP_VARIABLE& variable = VariableList()[index];
    if (variable.handle != handle) continue;
    variable.handle = IsUefiVariable(index, variable) ? FindOtherUser(index) : nullptr;
    if (variable.handle != nullptr || index < CompiledSetupData().variables.size()) continue;

    variable = {.flags = {.not_saved = true, .cache_only = true}};
    for (ValueCache* const cache : AllValueCaches()) {
      if (index < cache->size()) (*cache)[index] = {};
    }
  }
}

void GrowValueCaches(EFI_HII_HANDLE handle, size_t previous_variable_count) {
  ExtendValueCaches();
  for (const SETUP_PAGE& page : PageList()) {
    if (page.handle == handle && page.IsBound()) LoadPageDefaults(page, previous_variable_count);
  }
  // The defaults that stand in for a store that could not be read are no edit.
  for (size_t index = previous_variable_count; index < CurrentValues().size(); ++index) {
    if (WasAddedWithoutValue(index)) NoteValueAsRead(index, CurrentValues()[index]);
  }
}

// Such a value is held in our cache alone, under its question id.
bool HasOnlyCachedValue(uint32_t index, const SETUP_VARIABLE& variable) {
  return index >= CompiledSetupData().variables.size() && variable.flags.cache_only &&
         variable.store_id == 0;
}

// By the index of the value.
using QuestionPrompts = std::map<uint32_t, std::u16string>;

// Every value held for the handle's questions without a store, also for those gone from its forms.
QuestionPrompts NoteQuestionPrompts(EFI_HII_HANDLE handle) {
  QuestionPrompts prompts;
  for (uint32_t index = 0; index < VariableList().size(); ++index) {
    const SETUP_VARIABLE& variable = VariableList()[index];
    if (variable.handle == handle && HasOnlyCachedValue(index, variable)) {
      prompts[index] = variable.question_prompt;
    }
  }
  return prompts;
}

// The handle's questions without a store that its forms show.
QuestionPrompts NoteShownPrompts(EFI_HII_HANDLE handle) {
  QuestionPrompts prompts;
  for (const SETUP_PAGE& page : PageList()) {
    if (page.handle != handle || !page.IsBound()) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      const SETUP_VARIABLE* const variable = GetVariableRecord(control.variable_index);
      if (control.opcode && HasQuestionHeader(control.opcode.Code()) && variable != nullptr &&
          variable->handle == handle && HasOnlyCachedValue(control.variable_index, *variable)) {
        prompts[control.variable_index] = variable->question_prompt;
      }
    }
  }
  return prompts;
}

bool HasPromptOfItsOwn(uint32_t index, const QuestionPrompts& shown) {
  const auto own = shown.find(index);
  if (own == shown.end()) return true;
  return std::none_of(shown.begin(), shown.end(), [&](const auto& other) {
    return other.first != index && other.second == own->second;
  });
}

struct FormBeforeRebuild {
  QuestionPrompts held;
  QuestionPrompts shown;
};

// A question with a store reads it as before. One without keeps its value only while it is
// unmistakably the same question: with the id, the width and the prompt that it had, and a prompt
// that no other question of the formset had or has. A driver that rebuilds a list may give a row's
// id to the row below it, which must not inherit the old row's tick, and the rows of a list are
// often all called alike. Another question starts from its default, and then its driver may tell
// its value. Drivers are not asked about the others: some answer as if their form had just been
// opened, and would undo what the user chose.
void LoadRebuiltValues(EFI_HII_HANDLE handle, const FormBeforeRebuild& before) {
  const QuestionPrompts shown_now = NoteShownPrompts(handle);
  std::vector<const SETUP_CONTROL*> rebuilt;
  for (const SETUP_PAGE& page : PageList()) {
    if (page.handle != handle || !page.IsBound()) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      const uint32_t index = control.variable_index;
      const SETUP_VARIABLE* const variable = GetVariableRecord(index);
      if (!control.opcode || !HasQuestionHeader(control.opcode.Code()) || variable == nullptr ||
          variable->handle != handle || !HasOnlyCachedValue(index, *variable) ||
          index >= CurrentValues().size()) {
        continue;
      }
      const auto known = before.held.find(index);
      if (known != before.held.end() && known->second == variable->question_prompt &&
          CurrentValues()[index].size() == control.std_default.size() &&
          HasPromptOfItsOwn(index, before.shown) && HasPromptOfItsOwn(index, shown_now)) {
        continue;
      }
      CurrentValues()[index] = control.std_default;
      if (control.flags.interactive) rebuilt.push_back(&control);
    }
  }
  const DriverCallBatch batch;
  for (const SETUP_CONTROL* const control : rebuilt) {
    SnapshotControlValue(nullptr);
    InvokeControlCallback(*control, BrowserAction::kRetrieve);
  }
}

void ApplyPackageChange(const PackageChange& change) {
  if (change.is_new_list) {
    RemoveDynamicFormset(change.handle);
  } else if (ActiveSendForm() && FindFormset(change.handle) == nullptr) {
    return;  // An update of forms that SendForm's caller did not ask for.
  }
  if (AddDynamicFormset(change.handle) == EFI_NOT_FOUND) RemoveDynamicFormset(change.handle);
}

}  // namespace

void ApplyPendingFormChanges() {
  for (const PackageChange& change : TakePackageChanges()) ApplyPackageChange(change);
  if (RunPendingRefreshes()) GetFrontEnd().RefreshOpenForm();
}

EFI_STATUS AddDynamicFormset(EFI_HII_HANDLE handle) {
  auto package = ExportFormPackage(handle);
  if (!package) return EFI_NOT_FOUND;
  const std::optional<uint16_t> open_page = FindOpenPageOf(handle);
  const size_t previous_variable_count = VariableList().size();
  const FormBeforeRebuild previous_form{NoteQuestionPrompts(handle), NoteShownPrompts(handle)};
  MarkPagesRemoved(handle);

  InstalledFormset* formset = FindFormset(handle);
  if (formset == nullptr)
    formset = &FormsetTable().emplace_back(InstalledFormset{handle, *package});
  formset->package = std::move(*package);
  const EFI_STATUS status = ParseInstalledFormset(*formset);
  if (IsCompiledFormset(formset->package.Key().guid)) ArrangeSetupPages();
  RegisterRefreshEvents(handle);
  GrowValueCaches(handle, previous_variable_count);
  CompleteFormsetUpdate();
  LoadRebuiltValues(handle, previous_form);

  GetFrontEnd().RebindFormNodes();
  ReopenPage(open_page);
  return status;
}

void RemoveDynamicFormset(EFI_HII_HANDLE handle) {
  if (FindFormset(handle) == nullptr) return;
  const std::optional<uint16_t> open_page = FindOpenPageOf(handle);
  MarkPagesRemoved(handle);
  ReleaseVariables(handle);
  std::erase_if(FormsetTable(), [&](const InstalledFormset& row) { return row.handle == handle; });
  CompleteFormsetUpdate();
  GetFrontEnd().RebindFormNodes();
  ReopenPage(open_page);
}

}  // namespace forms

#include "tests/guest_support/form_walk.h"

#include "board/qemu/serial_log.h"
#include "forms/binding/binding.h"
#include "forms/binding/form_changes.h"
#include "forms/binding/formset_table.h"
#include "forms/browser/form_browser.h"
#include "forms/questions/callbacks.h"
#include "forms/questions/conditions.h"
#include "forms/questions/control_value.h"
#include "forms/values/defaults.h"
#include "forms/values/value_cache.h"
#include "platform/base/text.h"
#include "platform/hii/strings.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/loaded_image.h"
#include "tests/support/fake_forms_host.h"

namespace guest {

using namespace forms;

namespace {

// The setup data is in the file of the driver that has started the program.
EFI_STATUS BorrowSetupData() {
  for (const EFI_HANDLE image : LocateHandles<EFI_LOADED_IMAGE_PROTOCOL>()) {
    if (Succeeded(LoadSetupData(image))) return EFI_SUCCESS;
  }
  return EFI_NOT_FOUND;
}

EFI_STATUS EnterSetup() {
  RETURN_IF_FAILED(BindSetupPages());
  RETURN_IF_FAILED(PrepareDefaultCaches());
  RETURN_IF_FAILED(LoadValueCache(&StdDefaultValues()));
  EntryValues() = CurrentValues();
  CallbackAllControls(BrowserAction::kFormOpen);
  CallbackAllControls(BrowserAction::kRetrieve);
  ApplyPendingFormChanges();
  return EFI_SUCCESS;
}

EFI_STATUS Browse(EFI_STATUS (*walk)()) {
  RETURN_IF_FAILED(BorrowSetupData());
  RemoveOtherFormBrowsers();
  const auto browser = InstalledProtocol::Install(nullptr, &FormBrowserInterface());
  RETURN_IF_FAILED(browser.Status());
  RETURN_IF_FAILED(EnterSetup());
  return walk();
}

}  // namespace

void BrowseAndHalt(FrontEnd& front_end, EFI_STATUS (*walk)()) {
  const FakeFormsHost host;
  ConnectFrontEnd(&front_end);
  board::LogLine("browsing ended: %r", Browse(walk));
  for (;;) asm volatile("hlt");
}

const SETUP_CONTROL* FindControl(std::u16string_view formset, std::u16string_view prompt) {
  for (const SETUP_PAGE& page : PageList()) {
    const uint16_t title = GetHandleClass(page.handle).ValueOr({}).title;
    if (!GetLocalizedString(page.handle, title).starts_with(formset)) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      if (Trim(GetLocalizedString(page.handle, control.prompt)).starts_with(prompt) &&
          IsQuestion(control.opcode.Code())) {
        return &control;
      }
    }
  }
  board::LogLine("no control '%s'", prompt);
  return nullptr;
}

const SETUP_CONTROL* FindNamedValue(std::u16string_view name) {
  for (const SETUP_PAGE& page : PageList()) {
    for (const SETUP_CONTROL& control : page.controls) {
      const SETUP_VARIABLE* const variable = GetVariableRecord(control.variable_index);
      if (variable && variable->flags.name_value && variable->name == name &&
          IsQuestion(control.opcode.Code())) {
        return &control;
      }
    }
  }
  board::LogLine("no value '%s'", name);
  return nullptr;
}

EFI_STATUS Choose(const SETUP_CONTROL* control, ByteSpan value) {
  if (control == nullptr) return EFI_NOT_FOUND;
  if (EvaluateControlCondition(*control) != ConditionResult::kShown) return EFI_ACCESS_DENIED;
  SnapshotControlValue(control);
  if (!value.empty()) RETURN_IF_FAILED(WriteControlValue(*control, value));
  if (control->flags.interactive) {
    RETURN_IF_FAILED(InvokeControlCallback(*control, BrowserAction::kChanging));
  }
  ApplyPendingFormChanges();
  return EFI_SUCCESS;
}

}  // namespace guest

// Browses the forms of the stock firmware's drivers without showing them. It lists every formset.
// The first run enters a static address in the IPv4 form; a later one makes drivers change forms.

#include <string>
#include <string_view>

#include "board/qemu/serial_log.h"
#include "engine/saving/save_changes.h"
#include "forms/binding/formset_table.h"
#include "forms/binding/hii_packages.h"
#include "forms/binding/page_links.h"
#include "forms/front_end.h"
#include "forms/model/setup_model.h"
#include "forms/questions/conditions.h"
#include "forms/questions/control_value.h"
#include "forms/questions/options.h"
#include "forms/values/value_cache.h"
#include "platform/hii/hii_protocols.h"
#include "platform/hii/strings.h"
#include "platform/runtime/image_main.h"
#include "tests/guest_support/form_walk.h"

namespace {

using board::LogLine;
using namespace forms;
using guest::Choose;
using guest::FindControl;

class SavingFrontEnd final : public FrontEnd {
  void ConfirmSaveAndExit() override { LogLine("saved: %r", engine::SaveChanges()); }
};

void ListFormset(const InstalledFormset& formset) {
  size_t pages = 0;
  size_t shown = 0;
  size_t options = 0;
  bool is_listed = false;
  for (const SETUP_PAGE& page : PageList()) {
    if (page.handle != formset.handle) continue;
    ++pages;
    is_listed |= page.flags.dynamic && page.parent_id == DynamicRootPage();
    for (const SETUP_CONTROL& control : page.controls) {
      shown += EvaluateControlCondition(control) == ConditionResult::kShown;
      options += GetOptionList(control).options.size();
    }
  }
  LogLine("formset '%s' listed %d pages %d shown %d options %d",
          GetLocalizedString(formset.handle, GetHandleClass(formset.handle)->title), is_listed,
          pages, shown, options);
}

void ListFormsets() {
  size_t size = 0;
  HiiDatabase()->ListPackageLists(HiiDatabase(), EFI_HII_PACKAGE_FORMS, nullptr, &size, nullptr);
  LogLine("installed %d, counted %d", size / sizeof(EFI_HII_HANDLE),
          FromBytes<uint64_t>(CopyCachedValue(kDynamicPageCountIndex)));
  for (const InstalledFormset& formset : FormsetTable()) ListFormset(formset);
}

std::u16string ReportText(std::u16string_view formset, std::u16string_view prompt) {
  const SETUP_CONTROL* const control = FindControl(formset, prompt);
  if (control == nullptr) return {};
  std::u16string text = Ucs2FromBytes(ReadControlValue(*control).ValueOr({}));
  LogLine("%s '%s', condition %d", prompt, text, EvaluateControlCondition(*control));
  return text;
}

EFI_STATUS EnterAndSubmitValues() {
  RETURN_IF_FAILED(Choose(u"TAVO", u"Card Label", BytesOf(u"Scratch")));
  RETURN_IF_FAILED(Choose(u"IPv4", u"Configured", BytesOf(true)));
  RETURN_IF_FAILED(Choose(u"IPv4", u"Local IP Address", BytesOf(u"192.168.7.20")));
  RETURN_IF_FAILED(Choose(u"IPv4", u"Local NetMask", BytesOf(u"255.255.255.0")));
  RETURN_IF_FAILED(Choose(u"IPv4", u"Local Gateway", BytesOf(u"192.168.7.1")));
  return Choose(u"IPv4", u"Save Changes and Exit");
}

// Both drivers answer by updating their forms; a new VLAN also restarts the network drivers.
EFI_STATUS MakeFormsChange() {
  RETURN_IF_FAILED(Choose(u"TAVO", u"Run Self Test"));
  RETURN_IF_FAILED(Choose(u"TAVO", u"Self Test Results"));
  RETURN_IF_FAILED(Choose(u"VLAN", u"Enter Configuration Menu"));
  RETURN_IF_FAILED(Choose(u"VLAN", u"VLAN ID", BytesOf(uint16_t{5})));
  RETURN_IF_FAILED(Choose(u"VLAN", u"Add VLAN"));
  return Choose(u"VLAN", u"VLAN ID:   5", BytesOf(true));
}

EFI_STATUS Walk() {
  ListFormsets();
  ReportText(u"TAVO", u"Card Label");
  const bool is_first_run = ReportText(u"IPv4", u"Local IP Address").empty();
  return is_first_run ? EnterAndSubmitValues() : MakeFormsChange();
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE) {
  SavingFrontEnd front_end;
  guest::BrowseAndHalt(front_end, Walk);
}

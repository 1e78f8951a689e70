// Installs the input as a formset's opcodes, and does with its controls what the setup would do.

#include <cstdlib>

#include "forms/binding/binding.h"
#include "forms/binding/form_changes.h"
#include "forms/browser/page_tree.h"
#include "forms/model/setup_model.h"
#include "forms/questions/callbacks.h"
#include "forms/questions/conditions.h"
#include "forms/questions/control_value.h"
#include "forms/questions/options.h"
#include "forms/questions/special_items.h"
#include "tests/fake/machine.h"
#include "tests/support/bare_setup_data.h"
#include "tests/support/fake_forms_host.h"

namespace {

using namespace forms;

void UsePages() {
  for (const SETUP_PAGE& page : PageList()) {
    // The way up from every page must end.
    size_t steps = 0;
    for (uint16_t id = page.page_id; id != kRootPage; id = PageList().at(id).parent_id) {
      // A way without a loop passes each page at most once, so more steps than there are pages
      // prove a loop. With 3 pages the fourth step aborts.
      if (++steps > PageList().size()) std::abort();
    }
    // The results are dropped; the calls only have to survive whatever the opcodes describe.
    for (const SETUP_CONTROL& control : page.controls) {
      EvaluateControlCondition(control);
      GetOptionList(control);
      GetSpecialItemValue(control);
      RefreshControlValue(control);
      InvokeControlCallback(control, BrowserAction::kChanging);
    }
    SavePageTreeVariables(page.page_id);
    LoadPageTreeVariables(page.page_id);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made anew for each input, so no package or variable of the fake machine carries over to the
  // next one.
  fake::Machine machine;
  const FakeFormsHost host;
  IndexSetupData(BareSetupData());
  const fake::PackageList list{
      .strings = {{"en-US", {{1, u"English"}, {2, u"Name"}, {3, u"0x1F"}}}},
      .packages = {fake::MakePackage(EFI_HII_PACKAGE_FORMS, {data, size})}};
  const EFI_HII_HANDLE handle = machine.hii().Add(list);
  BindSetupPages();
  UsePages();

  // The same list is installed again under the same handle, and the pages are then used a second
  // time to exercise what the update left behind.
  machine.hii().Update(handle, list);
  ApplyPendingFormChanges();
  UsePages();

  // The formset goes away while its pages are still bound, and the pending change has to cope with
  // that.
  machine.hii().Remove(handle);
  ApplyPendingFormChanges();
  return 0;
}

#include "forms/browser/form_browser.h"

#include <span>

#include "forms/binding/formset_table.h"
#include "forms/binding/hii_packages.h"
#include "forms/binding/package_queue.h"
#include "forms/browser/browser_callback.h"
#include "forms/host.h"
#include "forms/values/value_cache.h"
#include "platform/base/instance.h"
#include "platform/base/scope_exit.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"

namespace forms {
namespace {

EFI_STATUS RunSetupOn(std::span<const EFI_HII_HANDLE> handles, const EFI_GUID* formset) {
  GetHost().EnsurePostScreen();
  SendFormRequest request;
  if (formset != nullptr) request.formset = *formset;
  for (const EFI_HII_HANDLE handle : handles) {
    if (ExportFormPackage(handle)) request.handles.push_back(handle);
  }
  if (request.handles.empty()) return EFI_NOT_FOUND;

  const ScopedValue restriction{ActiveSendForm(), std::move(request)};
  if (CurrentValues().empty()) {
    FreeValueSnapshot();
    LoadValueCache();
  }
  const ApplicationTpl tpl;
  return GetHost().RunSetupForCaller();
}

// The setup always fills the screen and opens the first listed page. It also carries out a reset
// itself, so the caller is never asked for one.
EFI_STATUS EFIAPI SendForm(EFI_FORM_BROWSER2_PROTOCOL* /*self*/, const EFI_HII_HANDLE* handles,
                           size_t count, const EFI_GUID* formset, uint16_t /*form_id*/,
                           const void* /*screen*/, EFI_BROWSER_ACTION_REQUEST* /*request*/) {
  if (GetHost().IsSetupRunning()) {
    GetHost().ShowMessageBox(u"SendForm Unsupported",
                             u"SendForm Not suppored Nestedly or from Valid Setup Context!");
    return EFI_UNSUPPORTED;
  }
  if (handles == nullptr || count == 0) return EFI_INVALID_PARAMETER;
  const EFI_STATUS status = RunSetupOn({handles, count}, formset);
  TakePackageChanges();
  FreeValueSnapshot();
  return status;
}

EFI_STATUS EFIAPI ServeBrowserCallback(EFI_FORM_BROWSER2_PROTOCOL* /*self*/, size_t* size,
                                       char16_t* results, bool retrieve, const EFI_GUID* store_guid,
                                       const char16_t* store_name) {
  return BrowserCallback(size, results, retrieve, store_guid, store_name);
}

struct FormBrowser {
  EFI_FORM_BROWSER2_PROTOCOL interface{SendForm, ServeBrowserCallback};
};

}  // namespace

EFI_FORM_BROWSER2_PROTOCOL& FormBrowserInterface() { return Instance<FormBrowser>().interface; }

void RemoveOtherFormBrowsers() {
  const std::vector<EFI_HANDLE> handles = LocateHandles<EFI_FORM_BROWSER2_PROTOCOL>();
  if (handles.empty()) return;
  BootServices().UninstallProtocolInterface(
      handles.front(), &EFI_FORM_BROWSER2_PROTOCOL::kGuid,
      HandleProtocol<EFI_FORM_BROWSER2_PROTOCOL>(handles.front()));
}

}  // namespace forms

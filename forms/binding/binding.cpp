#include "forms/binding/binding.h"

#include <vector>

#include "forms/binding/compiled_pages.h"
#include "forms/binding/formset_table.h"
#include "forms/binding/hii_packages.h"
#include "forms/binding/package_queue.h"
#include "forms/binding/page_links.h"
#include "forms/binding/refresh_events.h"
#include "forms/model/setup_model.h"
#include "forms/values/value_cache.h"

namespace forms {
namespace {

EFI_STATUS FillFormsetTable() {
  const auto handles = ActiveSendForm() ? ActiveSendForm()->handles : ListHiiHandles();
  if (!handles) return handles.Status();
  for (const EFI_HII_HANDLE handle : *handles) {
    if (FindFormset(handle) != nullptr) continue;
    if (auto package = ExportFormPackage(handle)) {
      FormsetTable().push_back({.handle = handle, .package = std::move(*package)});
    }
  }
  return EFI_SUCCESS;
}

// The entries of parsed variables go with them, since the next binding may give the same indices to
// others. New entries stay empty until they are used: asking every driver for its values is slow.
void FitCachesToVariables() {
  for (ValueCache* const cache : AllValueCaches()) {
    if (!cache->empty()) cache->resize(VariableList().size());
  }
  FreeValueSnapshot();
}

}  // namespace

EFI_STATUS BindSetupPages() {
  UnbindSetupPages();
  EFI_STATUS status = RegisterPackageNotifications();
  if (Succeeded(status)) status = FillFormsetTable();
  if (Failed(status)) {
    UnregisterPackageNotifications();
    return status;
  }

  BindCompiledPages();
  for (InstalledFormset& formset : FormsetTable()) {
    if (!formset.parsed) ParseInstalledFormset(formset);
    RegisterRefreshEvents(formset.handle);
  }
  LinkPages();
  FitCachesToVariables();
  PublishDynamicPageCount();
  return EFI_SUCCESS;
}

void UnbindSetupPages() {
  UnregisterPackageNotifications();
  CloseAllRefreshEvents();
  FormsetTable().clear();
  RestoreCompiledLists();
  FitCachesToVariables();
}

}  // namespace forms

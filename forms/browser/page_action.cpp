#include "forms/browser/page_action.h"

#include <optional>

#include "forms/browser/page_tree.h"
#include "forms/front_end.h"
#include "forms/model/setup_model.h"
#include "forms/values/value_cache.h"

namespace forms {
namespace {

// The driver may have changed more than the questions of the form, while it took them.
void ReloadStoresOf(uint16_t page_id) {
  if (const SETUP_PAGE* const page = GetPageByIndex(page_id)) ReloadDriverStores(page->handle);
}

bool SaveOpenForm(FrontEnd& front_end) {
  const std::optional<uint16_t> page = front_end.CurrentFormPage();
  if (!page) return true;
  // So that what is written back holds the driver's own changes as well as the edits.
  ReloadStoresOf(*page);
  const EFI_STATUS status = SavePageTreeVariables(*page);
  ReloadStoresOf(*page);
  if (Failed(status)) front_end.ShowSaveError(status);
  return Succeeded(status);
}

void ReloadOpenForm(FrontEnd& front_end) {
  if (const std::optional<uint16_t> page = front_end.CurrentFormPage()) {
    LoadPageTreeVariables(*page);
    ReloadStoresOf(*page);
  }
}

}  // namespace

void DoPageAction(PageAction action) {
  FrontEnd& front_end = GetFrontEnd();
  switch (action) {
    case PageAction::kReset: front_end.ConfirmResetWithoutSaving(); break;
    case PageAction::kSubmit: front_end.ConfirmSaveAndExit(); break;
    case PageAction::kExit: front_end.ConfirmExitWithoutSaving(); break;
    case PageAction::kFormSubmitExit:
      if (SaveOpenForm(front_end)) front_end.ExitCurrentForm();
      break;
    case PageAction::kFormDiscardExit:
      ReloadOpenForm(front_end);
      front_end.ExitCurrentForm();
      break;
    case PageAction::kFormApply: SaveOpenForm(front_end); break;
    case PageAction::kFormDiscard: ReloadOpenForm(front_end); break;
    default: break;
  }
}

}  // namespace forms

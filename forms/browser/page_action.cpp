#include "forms/browser/page_action.h"

#include <optional>

#include "forms/browser/page_tree.h"
#include "forms/front_end.h"

namespace forms {
namespace {

bool SaveOpenForm(FrontEnd& front_end) {
  const std::optional<uint16_t> page = front_end.CurrentFormPage();
  const EFI_STATUS status = page ? SavePageTreeVariables(*page) : EFI_SUCCESS;
  if (Failed(status)) front_end.ShowSaveError(status);
  return Succeeded(status);
}

void ReloadOpenForm(FrontEnd& front_end) {
  if (const std::optional<uint16_t> page = front_end.CurrentFormPage()) {
    LoadPageTreeVariables(*page);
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

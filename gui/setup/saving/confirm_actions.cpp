/*
 * Puts a question before each step that saves, loads or drops the values of setup, and runs the
 * step only when the user accepts. A handler asks, then leaves the work to the saving, session or
 * user-defaults code; it shows errors itself only for the user defaults. RegisterConfirmActions
 * ties the handlers to keys and form actions. The one state kept here is the start page's
 * function, which ConfirmLeaveToStartPage looks up at the moment of leaving.
 */
#include "gui/setup/saving/confirm_actions.h"

#include <tuple>

#include "engine/saving/confirm_messages.h"
#include "forms/values/user_defaults.h"
#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/input/function_keys.h"
#include "gui/setup/input/gui_actions.h"
#include "gui/setup/saving/save_review.h"
#include "gui/setup/saving/save_setup.h"
#include "gui/setup/session/entry_steps.h"
#include "platform/base/format.h"
#include "platform/base/instance.h"
#include "resources/strings/dialogs.h"

namespace setup {
namespace {

using engine::Confirmation;

// Stays null until RegisterStartPage is called, and ConfirmLeaveToStartPage tests for that.
struct StartPage {
  void (*show)() = nullptr;
};

bool Ask(Confirmation question) { return AskOkCancel(engine::ConfirmMessage(question)); }

void OnEscapeKey() {
  if (IsAdvancedModeShown()) {
    ConfirmLeaveToStartPage();
  } else {
    ShowOpenForm();
  }
}

}  // namespace

void ConfirmSaveAndExit() {
  if (Ask(Confirmation::kSaveAndExit)) SaveAndExit();
}

void ConfirmSaveAndReset() {
  if (Ask(Confirmation::kSaveAndReset)) SaveAndReset();
}

void ConfirmSaveSetupValues() {
  // Setup stays open whatever the save returns, so nothing here depends on the status.
  if (Ask(Confirmation::kSaveValues)) std::ignore = SaveSetup();
}

void ConfirmExitWithoutSaving() {
  if (!Ask(Confirmation::kExitWithoutSaving)) return;
  DiscardChanges();
  LeaveSetup();
}

void ConfirmResetWithoutSaving() {
  // Unlike the two ways out that do not reset, this one does not call DiscardChanges first.
  if (Ask(Confirmation::kResetWithoutSaving)) LeaveSetupAndReset();
}

void ConfirmLeaveToStartPage() {
  if (!Ask(Confirmation::kExitWithoutSaving)) return;
  DiscardChanges();
  const auto show_start_page = Instance<StartPage>().show;
  if (!show_start_page) return LeaveSetup();
  // LeaveSetup is not called on this path, so the cleanup is run here, before the start page takes
  // over.
  EndSetupCleanup();
  show_start_page();
}

void ConfirmLoadPreviousValues() {
  if (Ask(Confirmation::kLoadPreviousValues)) DiscardChanges();
}

void ConfirmLoadOptimizedDefaults() {
  if (Ask(Confirmation::kLoadOptimizedDefaults)) LoadOptimizedDefaults();
}

void ConfirmSaveUserDefaults() {
  if (!Ask(Confirmation::kSaveUserDefaults)) return;
  // Has to come before the defaults are written, or an edit still pending would be missing from
  // them.
  FlushPendingEdits();
  if (const EFI_STATUS status = forms::SaveUserDefaults(); Failed(status)) {
    return ShowSaveError(status);
  }
}

void ConfirmRestoreUserDefaults() {
  if (!Ask(Confirmation::kRestoreUserDefaults)) return;
  PrepareToLoadValues();
  const EFI_STATUS status = forms::RestoreUserDefaults();
  // Tested before Failed, which is true for this status too and would report defaults that were
  // never saved as unreadable.
  if (status == EFI_NOT_FOUND) return ShowError(str::NoUserDefaults);
  if (Failed(status)) {
    return ShowError(FormatString(GetLocalizedString(str::UserDefaultsUnreadable), status));
  }
  AnnounceLoadedValues();
}

void RegisterStartPage(void (*show)()) { Instance<StartPage>().show = show; }

void RegisterConfirmActions() {
  // Help and the two questions open over the page, and an edit open there waits under them: values
  // that they load replace it anyway.
  constexpr FunctionKeyUse kOverAdvancedMode{.on_page = IsAdvancedModeShown, .keeps_page = true};
  RegisterFunctionKey(SCAN_F1, ShowGeneralHelp, kOverAdvancedMode);
  RegisterFunctionKey(SCAN_F2, ConfirmLoadPreviousValues, kOverAdvancedMode);
  RegisterFunctionKey(SCAN_F5, ConfirmLoadOptimizedDefaults, kOverAdvancedMode);
  // Does not set keeps_page, unlike the three keys above.
  RegisterFunctionKey(SCAN_F10, OpenSaveReview, {.on_page = IsAdvancedModeShown});
  // Bound without a page condition, as OnEscapeKey itself tells the two modes apart.
  RegisterFunctionKey(SCAN_ESC, OnEscapeKey);

  RegisterGuiAction(GuiAction::kSaveAndExit, ConfirmSaveAndExit);
  RegisterGuiAction(GuiAction::kExitWithoutSaving, ConfirmExitWithoutSaving);
  RegisterGuiAction(GuiAction::kSaveValues, ConfirmSaveSetupValues);
  RegisterGuiAction(GuiAction::kLoadPreviousValues, ConfirmLoadPreviousValues);
  RegisterGuiAction(GuiAction::kLoadOptimizedDefaults, ConfirmLoadOptimizedDefaults);
  RegisterGuiAction(GuiAction::kSaveUserDefaults, ConfirmSaveUserDefaults);
  RegisterGuiAction(GuiAction::kRestoreUserDefaults, ConfirmRestoreUserDefaults);
  RegisterGuiAction(GuiAction::kReviewChanges, OpenSaveReview);
  RegisterGuiAction(GuiAction::kResetWithoutSaving, ConfirmResetWithoutSaving);
  RegisterEntryStep(EntryStage::kRequests, ReadBackLastSave);
}

}  // namespace setup

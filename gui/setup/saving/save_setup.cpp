/*
 * Saves, discards and reloads the edited values, and keeps the screens that hold edits of their
 * own in step. SaveSetup flushes those edits first, then lets the screens write their variables
 * and writes the value cache last; SaveAndExit and SaveAndReset leave only when it returns true.
 * Loading a whole set of values belongs between PrepareToLoadValues and AnnounceLoadedValues.
 */
#include "gui/setup/saving/save_setup.h"

#include <vector>

#include "engine/hooks/hook_table.h"
#include "engine/saving/restore_values.h"
#include "engine/saving/save_changes.h"
#include "forms/questions/conditions.h"
#include "forms/values/user_changes.h"
#include "forms/values/value_cache.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/saving/change_log.h"
#include "gui/toolkit/runtime/application.h"
#include "platform/base/first_error.h"
#include "platform/base/format.h"
#include "platform/base/instance.h"
#include "resources/strings/dialogs.h"

namespace setup {
namespace {

struct Participants {
  std::vector<SaveParticipant> all;
};

// Calls one step of each participant in the order of registration and skips null members. A step
// must not register another participant, since the loop holds a reference into the vector.
void TellParticipants(void (*SaveParticipant::*step)()) {
  for (const SaveParticipant& participant : Instance<Participants>().all) {
    if (participant.*step) (participant.*step)();
  }
}

// Any value may have changed, the language among them.
void RefreshAllPageTexts() { RefreshAfterLanguageChange(); }

}  // namespace

void RegisterSaveParticipant(const SaveParticipant& participant) {
  Instance<Participants>().all.push_back(participant);
}

void FlushPendingEdits() { TellParticipants(&SaveParticipant::flush_edits); }

bool SaveSetup(const std::function<void()>& before_save) {
  FlushPendingEdits();
  if (forms::CheckNoSubmit()) return false;
  if (before_save) before_save();

  FirstError result;
  for (const SaveParticipant& participant : Instance<Participants>().all) {
    // A failure does not end the loop: the remaining participants and the value cache are still
    // written, and the status tells of it afterwards.
    if (participant.store) result.Note(participant.store());
  }
  result.Note(engine::SaveChanges());
  // Even a save that failed may have stored values that need the reset, so a discard must keep it.
  forms::Edits().exit_requested = true;

  if (Failed(result.Status())) ShowSaveError(result.Status());
  return Succeeded(result.Status());
}

void LeaveSetup() {
  // Takes back the request that SaveSetup made. After a failed save SaveAndExit does not get here,
  // so the request stands.
  forms::Edits().exit_requested = false;
  toolkit::CApplication::GetInstance().Quit();
}

void LeaveSetupAndReset() {
  forms::Edits().reset_required = true;
  LeaveSetup();
}

void SaveAndExit() {
  if (SaveSetup()) LeaveSetup();
}

void SaveAndReset() {
  if (SaveSetup()) LeaveSetupAndReset();
}

void DiscardChanges() {
  engine::LoadPreviousValues();
  // What a driver took already, the reload gives back as it is, and the next review lists it.
  forms::ForgetUndoneUserChanges();
  DropPendingChangeLog();
  // Comes after the reload, because on_discarded promises a cache that holds the stored values
  // again.
  TellParticipants(&SaveParticipant::on_discarded);
  RefreshAllPageTexts();
}

void LoadOptimizedDefaults() {
  PrepareToLoadValues();
  engine::RunHook(engine::HOOK_LOAD_OPTIMIZED_DEFAULTS, forms::StdDefaultValues(), nullptr);
  AnnounceLoadedValues();
}

void PrepareToLoadValues() { forms::NoteUserChangeOfAll(); }

void AnnounceLoadedValues() {
  TellParticipants(&SaveParticipant::on_defaults_loaded);
  RefreshAllPageTexts();
}

void ShowSaveError(EFI_STATUS status) {
  ShowError(FormatString(GetLocalizedString(str::SaveFailed), status));
}

}  // namespace setup

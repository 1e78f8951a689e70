// The one way in which the graphical setup saves, discards or replaces the values being edited.
#pragma once

#include <functional>

#include "platform/base/status.h"

namespace setup {

// How a screen that keeps edits of its own takes part. Every member may be null.
struct SaveParticipant {
  // Moves pending edits into the value cache. Runs before the review and before every save.
  void (*flush_edits)() = nullptr;
  // Writes the screen's own variables. Runs at every save that no form refuses.
  EFI_STATUS (*store)() = nullptr;
  // The cache holds the stored values again: forget pending edits.
  void (*on_discarded)() = nullptr;
  // The cache holds the optimized or the user's defaults, or a profile.
  void (*on_defaults_loaded)() = nullptr;
};

// Once, when the driver loads.
void RegisterSaveParticipant(const SaveParticipant& participant);

void FlushPendingEdits();

// False when a form refused or a write failed. The user has then been told, and setup must go on.
// `before_save` runs once no form refuses, right before the first write.
[[nodiscard]] bool SaveSetup(const std::function<void()>& before_save = {});
// Leave setup, if the save succeeds.
void SaveAndExit();
void SaveAndReset();

// End the main loop, without saving or discarding anything.
void LeaveSetup();
void LeaveSetupAndReset();

void DiscardChanges();
void LoadOptimizedDefaults();
// Before and after the cache is overwritten with a whole set of values, whose changes are the
// user's. The second tells the screens.
void PrepareToLoadValues();
void AnnounceLoadedValues();

void ShowSaveError(EFI_STATUS status);

}  // namespace setup

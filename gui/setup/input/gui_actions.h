// The actions that a board's forms can ask of the graphical setup by number, through a special item
// of kind kAction. Each screen or tool registers its own.
#pragma once

#include <cstdint>

namespace setup {

enum class GuiAction : uint8_t {
  kSaveAndExit = 1,
  kExitWithoutSaving = 2,
  kSaveValues = 3,
  kLoadPreviousValues = 4,
  kLoadOptimizedDefaults = 5,
  kSaveUserDefaults = 6,
  kRestoreUserDefaults = 7,
  kReviewChanges = 9,
  kResetWithoutSaving = 10,
  kFirmwareUpdate = 0x27,
  kSecureErase = 0x28,
};

using GuiActionHandler = void (*)();

// Replaces an earlier handler of the action.
void RegisterGuiAction(GuiAction action, GuiActionHandler handler);

// Does nothing for an action without a handler.
void RunGuiAction(GuiAction action);

}  // namespace setup

// The questions that setup asks before a step that cannot be undone, and its standard notices.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/protocols/confirm_message.h"

namespace engine {

enum class Confirmation {
  kLoadPreviousValues,
  kLoadFailSafeDefaults,
  kLoadOptimizedDefaults,
  kSaveValues,
  kSaveAndExit,
  kExitWithoutSaving,
  kSaveAndReset,
  kResetWithoutSaving,
  kGeneralHelp,
  kSaveUserDefaults,
  kRestoreUserDefaults,
  kInvalidPassword,
  kClearOldPassword,
  kClearOld,
  kShellBlockedBySecureBoot,
  kInvalidInputRange,
  kBootOptionReserved,
  kBootOptionNameReserved,
  kBootOptionIncomplete,
  kDriverOptionIncomplete,
};

const CONFIRM_MESSAGE& ConfirmMessage(Confirmation row);

// Shows the message in a text or graphical box, whichever is in use, and returns the number of the
// chosen button. Nothing when no box can be shown.
std::optional<uint8_t> ShowConfirmMessage(const CONFIRM_MESSAGE& message, uint32_t box_type);

}  // namespace engine

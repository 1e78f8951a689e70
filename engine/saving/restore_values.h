// Replacing the edited values by the stored ones or by defaults.
#pragma once

#include "engine/saving/confirm_messages.h"
#include "forms/values/value_cache.h"
#include "platform/base/status.h"

namespace engine {

enum class AskFirst : bool { kNo, kYes };

// Throws the edits away. EFI_ABORTED when the user declines.
EFI_STATUS LoadPreviousValues(AskFirst ask = AskFirst::kNo);

// Copies the default of every control into the cache, after asking `question` if there is one.
// The language and the passwords stay as they are.
void LoadDefaultValues(const forms::ValueCache& defaults,
                       const CONFIRM_MESSAGE* question = nullptr);

}  // namespace engine

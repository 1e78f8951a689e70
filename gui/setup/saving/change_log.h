// The log of reviewed changes, which the variable "BiosEventLog" keeps from one save to the next.
#pragma once

#include <string>
#include <vector>

#include "gui/setup/saving/setting_texts.h"
#include "platform/base/status.h"

namespace setup {

// Adds a block to the pending log: the time, then the lines. Nothing for no changes.
void AppendToChangeLog(const std::vector<ReviewedChange>& changes);

// Replaces the stored log by the pending one, if there is one. The lines of every pending block
// that tell of a setting whose driver did not keep it are left out, and so is a block that has no
// other line.
EFI_STATUS StoreChangeLog(const std::vector<ReviewedChange>& not_kept = {});

// The reviewed changes were taken back, so no save may report them.
void DropPendingChangeLog();

// The stored lines; none when the variable cannot be read.
std::vector<std::u16string> ReadChangeLog();

}  // namespace setup

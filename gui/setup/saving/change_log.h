// The log of reviewed changes, which the variable "BiosEventLog" keeps from one save to the next.
#pragma once

#include <string>
#include <vector>

#include "platform/base/status.h"

namespace setup {

// Adds a block to the pending log: the time, then the lines. Nothing for no lines.
void AppendToChangeLog(const std::vector<std::u16string>& changes);

// Replaces the stored log by the pending one, if there is one.
EFI_STATUS StoreChangeLog();

// The reviewed changes were taken back, so no save may report them.
void DropPendingChangeLog();

// The stored lines; none when the variable cannot be read.
std::vector<std::u16string> ReadChangeLog();

}  // namespace setup

// The log of reviewed changes, which the variable "BiosEventLog" keeps from one save to the next.
//
// The log tells only of what was kept. A setting of another driver's form is known to be kept only
// once its driver answers it after the restart, so the blocks of a save wait whole in a record of
// the board's own until setup is next entered and has read such settings back; the stored log then
// gains the lines of those that were kept.
#pragma once

#include <string>
#include <vector>

#include "gui/setup/saving/kept_settings.h"
#include "gui/setup/saving/setting_texts.h"
#include "platform/base/status.h"

namespace setup {

// Adds a block to the pending log: the time, then the lines. Nothing for no changes, and then the
// result is false.
bool AppendToChangeLog(const std::vector<ReviewedChange>& changes);

// The save after the last block's review failed: nothing of that review is logged, then or later.
void DropLastChangeLogBlock();

// After a save: replaces the stored log by the pending one, if there is one, less the lines of the
// settings whose drivers did not keep them. The lines that are still to be read back after the
// restart wait in the record, with the blocks that they belong to, and are read back as
// `read_back` says. A block with no line that can be told is left out.
EFI_STATUS StoreChangeLog(const std::vector<ReviewedChange>& read_back,
                          const std::vector<ReviewedChange>& not_kept);

// When setup starts: reads back what the record of the last save holds, adds what was kept to the
// stored log, and gives the settings that were not. The record is read once.
std::vector<SavedSetting> ConfirmLastSave();

// The reviewed changes were taken back, so no save may report them.
void DropPendingChangeLog();

// The stored lines; none when the variable cannot be read.
std::vector<std::u16string> ReadChangeLog();

}  // namespace setup

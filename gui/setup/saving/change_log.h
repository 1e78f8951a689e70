// The log of reviewed changes, which the variable "BiosEventLog" keeps from one save to the next.
//
// The log tells what took effect: each change that setup read back as the save wrote it, and each
// value that a driver took at once while setup ran. A setting of another driver's form is known to
// be kept only once its driver answers it after the restart, so the blocks of a save wait whole in
// the save's record until setup is next entered and has read such settings back; the stored log
// then gains the lines of those that were kept. The record is written before the save and again
// before the log, and taken away only after the log, so that a power cut at any point of the save
// or of the reading back neither loses a line whose change was kept nor logs one twice.
#pragma once

#include <string>
#include <vector>

#include "gui/setup/saving/kept_settings.h"
#include "gui/setup/saving/save_record.h"
#include "gui/setup/saving/setting_texts.h"
#include "platform/base/status.h"

namespace setup {

// Adds a block to the pending log: the time, then the lines. Nothing for no changes, and then the
// result is false.
bool AppendToChangeLog(const std::vector<ReviewedChange>& changes);

// The save after the last block's review failed: nothing of that review is logged, then or later.
void DropLastChangeLogBlock();

// Right before the save of the latest review's `changes`: keeps the pending blocks in the record,
// each line with the way to read it back, so that when a power cut ends the save, the next start
// logs what the save got to and tells nothing of the rest.
EFI_STATUS RecordChangeLogBeforeSave(const std::vector<ReviewedChange>& changes);
// The save failed, and the user was told.
void ForgetChangeLogBeforeSave();

// After a save: replaces the stored log by the pending one, if there is one, less the lines of the
// settings in `dropped`: those whose drivers did not keep them, and those that cannot be read back.
// A line of an earlier review goes as the latest review's line of the same change goes, or is
// read back by itself where the save wrote its value and the latest review does not list it; a
// line whose value the save did not write is left out unless its driver took that value at once.
// The lines that are still to be read back after the restart wait in the record, with the blocks
// that they belong to, and are read back as `read_back` says. A block with no line that can be told
// is left out.
EFI_STATUS StoreChangeLog(const std::vector<ReviewedChange>& read_back,
                          const std::vector<ReviewedChange>& dropped);

struct LastSaveReadBack {
  std::vector<SavedSetting> not_kept;
  // Those whose forms are not there, or whose reading was cut off before.
  std::vector<SavedSetting> not_read_back;
};

// When setup starts: reads back what the record of the last save holds, adds what was kept to the
// stored log, and gives the settings that were not kept or could not be read. A driver is told of
// the record's links once only, even when a power cut or a driver that hangs ends the reading.
LastSaveReadBack ConfirmLastSave();

// The reviewed changes were taken back, so no save may report them.
void DropPendingChangeLog();

// The stored lines; none when the variable cannot be read.
std::vector<std::u16string> ReadChangeLog();

}  // namespace setup

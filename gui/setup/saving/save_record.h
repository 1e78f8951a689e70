// The record of a save that setup keeps until it has read back what the save wrote, and its bytes.
//
// It is written before the save, again after it, and taken away once the log holds what was kept,
// so that whatever a power cut ends, the next start can still tell each line's fate. It has
// boot-service access alone, so that no operating system reads or forges it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gui/setup/saving/kept_settings.h"
#include "platform/base/bytes.h"
#include "platform/base/guid.h"
#include "platform/base/status.h"

namespace setup {

// A variable as it was before the save; no bytes when it was not there.
struct VariableBefore {
  bool operator==(const VariableBefore&) const = default;

  std::u16string name;
  EFI_GUID guid{};
  Bytes value;
};

// What the save writes for a position of a priority list: the list's variable, then the records of
// the options that the position names.
struct PriorityBefore {
  std::vector<VariableBefore> variables;
};

struct RecordedLine {
  bool IsKnown() const { return !to_confirm && !priority; }

  std::u16string text;
  std::optional<SavedSetting> to_confirm;
  std::optional<PriorityBefore> priority;
};

struct RecordedBlock {
  std::u16string time;
  std::vector<RecordedLine> lines;
};

enum class RecordState : uint8_t {
  kSaved = 0,
  // Drivers are being told of links: what they do then may end the reading.
  kBeingRead = 1,
  // Written before the save: each line is still to be read back, the setup's own too.
  kBeforeSave = 2,
};

struct SaveRecord {
  RecordState state = RecordState::kSaved;
  // The boot options that held a text of the record's before the save, so that one that the save
  // made of such a text can be told after a cut.
  BootOptionImages options_before;
  std::vector<RecordedBlock> blocks;
};

Bytes SaveRecordBytes(const SaveRecord& record);
// Nothing for a record that is damaged anywhere.
std::optional<SaveRecord> ParseSaveRecord(ByteSpan bytes);

EFI_STATUS WriteSaveRecord(const SaveRecord& record);
EFI_STATUS DeleteSaveRecord();
// Nothing when there is none; one that an operating system could have written, or a damaged one,
// is deleted unread.
std::optional<SaveRecord> ReadSaveRecord();

}  // namespace setup

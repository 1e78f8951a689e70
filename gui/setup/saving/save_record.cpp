#include "gui/setup/saving/save_record.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"
#include "platform/uefi/variable.h"
#include "platform/variables/change_log_variable.h"

namespace setup {
namespace {

// A version, the state, then entries, each led by its kind. Texts are terminated UCS-2.
//   kOptionBefore  a boot option's number, and the size and bytes of its record before the save
//   kBlock         the time line
//   kLine          a line that is known to be kept
//   kSetting       the line, the form's title, the prompt, the formset's GUID, the question id,
//                  the field's size and bytes, the number of links, each link's GUID and question
//                  id, and the store's number within the record (0 for the setup's own)
//   kPriority      the line, the number of variables, and each one's name, GUID, size and bytes
// Records of earlier versions may hold kToConfirm, a kSetting without its store, and kOrder, a
// kPriority of the list's variable alone. One of the first version has no state, and was written
// after its save.
enum class Entry : uint8_t {
  kBlock = 1,
  kLine = 2,
  kToConfirm = 3,
  kOrder = 4,
  kSetting = 5,
  kPriority = 6,
  kOptionBefore = 7,
};
constexpr uint16_t kFirstVersion = 1;
constexpr uint16_t kVersion = 3;

void WriteVariableBefore(ByteWriter& out, const VariableBefore& variable) {
  out.TerminatedUcs2(variable.name)
      .Guid(variable.guid)
      .U32(static_cast<uint32_t>(variable.value.size()))
      .Append(variable.value);
}

VariableBefore ReadVariableBefore(ByteReader& in) {
  VariableBefore variable{.name = in.TerminatedUcs2()};
  variable.guid = in.Guid();
  variable.value = ToVector(in.Bytes(in.U32()));
  return variable;
}

void WriteSetting(ByteWriter& out, const RecordedLine& line) {
  const SavedSetting& setting = *line.to_confirm;
  out.U8(static_cast<uint8_t>(Entry::kSetting))
      .TerminatedUcs2(line.text)
      .TerminatedUcs2(setting.form_title)
      .TerminatedUcs2(setting.prompt)
      .Guid(setting.formset)
      .U16(setting.question_id)
      .U16(static_cast<uint16_t>(setting.field.size()))
      .Append(setting.field);
  const size_t count = std::min<size_t>(setting.links.size(), UINT8_MAX);
  out.U8(static_cast<uint8_t>(count));
  for (const forms::FormLink& link : std::span{setting.links}.first(count)) {
    out.Guid(link.formset).U16(link.question_id);
  }
  out.U16(setting.store);
}

SavedSetting ReadSetting(ByteReader& in, bool with_store) {
  SavedSetting setting{.form_title = in.TerminatedUcs2(), .prompt = in.TerminatedUcs2()};
  setting.formset = in.Guid();
  setting.question_id = in.U16();
  setting.field = ToVector(in.Bytes(in.U16()));
  for (uint8_t count = in.U8(); count != 0 && in.Ok(); --count) {
    const EFI_GUID formset = in.Guid();
    setting.links.push_back({formset, in.U16()});
  }
  if (with_store) setting.store = in.U16();
  return setting;
}

void WritePriority(ByteWriter& out, const RecordedLine& line) {
  const std::vector<VariableBefore>& variables = line.priority->variables;
  const size_t count = std::min<size_t>(variables.size(), UINT8_MAX);
  out.U8(static_cast<uint8_t>(Entry::kPriority))
      .TerminatedUcs2(line.text)
      .U8(static_cast<uint8_t>(count));
  for (const VariableBefore& variable : std::span{variables}.first(count)) {
    WriteVariableBefore(out, variable);
  }
}

PriorityBefore ReadPriority(ByteReader& in) {
  PriorityBefore priority;
  for (uint8_t count = in.U8(); count != 0 && in.Ok(); --count) {
    priority.variables.push_back(ReadVariableBefore(in));
  }
  return priority;
}

// The rest of a line of a block, after its kind and text; false for a kind that is none.
bool ReadLine(Entry entry, ByteReader& in, RecordedLine& line) {
  switch (entry) {
    case Entry::kLine: return true;
    case Entry::kToConfirm: line.to_confirm = ReadSetting(in, false); return true;
    case Entry::kSetting: line.to_confirm = ReadSetting(in, true); return true;
    case Entry::kOrder: line.priority = PriorityBefore{{ReadVariableBefore(in)}}; return true;
    case Entry::kPriority: line.priority = ReadPriority(in); return true;
    default: return false;
  }
}

}  // namespace

Bytes SaveRecordBytes(const SaveRecord& record) {
  ByteWriter out;
  out.U16(kVersion).U8(static_cast<uint8_t>(record.state));
  for (const auto& [number, image] : record.options_before) {
    out.U8(static_cast<uint8_t>(Entry::kOptionBefore))
        .U16(number)
        .U32(static_cast<uint32_t>(image.size()))
        .Append(image);
  }
  for (const RecordedBlock& block : record.blocks) {
    out.U8(static_cast<uint8_t>(Entry::kBlock)).TerminatedUcs2(block.time);
    for (const RecordedLine& line : block.lines) {
      if (line.to_confirm) {
        WriteSetting(out, line);
      } else if (line.priority) {
        WritePriority(out, line);
      } else {
        out.U8(static_cast<uint8_t>(Entry::kLine)).TerminatedUcs2(line.text);
      }
    }
  }
  return out.Take();
}

std::optional<SaveRecord> ParseSaveRecord(ByteSpan bytes) {
  ByteReader in{bytes};
  SaveRecord record;
  const uint16_t version = in.U16();
  if (version < kFirstVersion || version > kVersion) return std::nullopt;
  if (version != kFirstVersion) {
    const uint8_t state = in.U8();
    if (state > static_cast<uint8_t>(RecordState::kBeforeSave)) return std::nullopt;
    record.state = static_cast<RecordState>(state);
  }
  std::vector<RecordedBlock>& blocks = record.blocks;
  while (in.Ok() && !in.AtEnd()) {
    const auto entry = static_cast<Entry>(in.U8());
    if (entry == Entry::kOptionBefore) {
      const uint16_t number = in.U16();
      record.options_before[number] = ToVector(in.Bytes(in.U32()));
      continue;
    }
    if (entry == Entry::kBlock) {
      blocks.push_back({.time = in.TerminatedUcs2()});
      continue;
    }
    if (blocks.empty()) return std::nullopt;
    RecordedLine line{.text = in.TerminatedUcs2()};
    if (!ReadLine(entry, in, line)) return std::nullopt;
    blocks.back().lines.push_back(std::move(line));
  }
  if (!in.Ok()) return std::nullopt;
  return record;
}

EFI_STATUS WriteSaveRecord(const SaveRecord& record) {
  return WriteVariable(kChangeLogToConfirmVariable, kStored, SaveRecordBytes(record));
}

EFI_STATUS DeleteSaveRecord() {
  return VariableExists(kChangeLogToConfirmVariable) ? DeleteVariable(kChangeLogToConfirmVariable)
                                                     : EFI_SUCCESS;
}

std::optional<SaveRecord> ReadSaveRecord() {
  uint32_t attributes = 0;
  const auto bytes = ReadVariableAlloc(kChangeLogToConfirmVariable, &attributes);
  if (!bytes) return std::nullopt;
  std::optional<SaveRecord> record =
      attributes == kStored ? ParseSaveRecord(*bytes) : std::optional<SaveRecord>{};
  if (!record) DeleteSaveRecord();
  return record;
}

}  // namespace setup

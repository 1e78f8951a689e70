#include "gui/setup/saving/change_log.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "forms/model/setup_model.h"
#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"
#include "platform/base/first_error.h"
#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "platform/variables/change_log_variable.h"

namespace setup {
namespace {

constexpr std::u16string_view kTerminator{u"\0", 1};

// Another driver's question, by which a line is found again whatever its values read.
struct Question {
  bool operator==(const Question&) const = default;

  EFI_HII_HANDLE handle = nullptr;
  uint16_t question_id = 0;
};

std::optional<Question> QuestionOf(const ReviewedChange& change) {
  if (!change.question) return std::nullopt;
  return Question{change.question->handle, change.question->question_id};
}

// A priority list's variable as it was before the save: the save wrote the list if it differs.
struct OrderBefore {
  std::u16string name;
  EFI_GUID guid{};
  Bytes value;
};

struct Line {
  bool IsKnown() const { return !to_confirm && !order; }

  std::u16string text;
  std::optional<SavedSetting> to_confirm;
  std::optional<OrderBefore> order;
};

struct Block {
  std::u16string time;
  std::vector<Line> lines;
};

struct PendingBlock {
  std::u16string time;
  std::vector<ReviewedChange> changes;
};

struct PendingLog {
  std::vector<PendingBlock> blocks;
};

enum class RecordState : uint8_t {
  kSaved = 0,
  // Drivers are being told of links: what they do then may end the reading.
  kBeingRead = 1,
  // Written before the save: each line is still to be read back, the setup's own too.
  kSaving = 2,
};

struct Record {
  RecordState state = RecordState::kSaved;
  std::vector<Block> blocks;
};

// The record: a version, its state, then entries, each led by its kind. Texts are terminated UCS-2.
//   kBlock      the time line
//   kLine       a line that is known to be kept
//   kToConfirm  the line, the form's title, the prompt, the formset's GUID, the question id, the
//               field's size and bytes, the number of links, and each link's GUID and question id
//   kOrder      the line, the name and GUID of the list's variable, and its size and bytes before
// A record of the first version has no state, and was written after its save.
enum class Entry : uint8_t { kBlock = 1, kLine = 2, kToConfirm = 3, kOrder = 4 };
constexpr uint16_t kFirstRecordVersion = 1;
constexpr uint16_t kRecordVersion = 2;

void WriteSetting(ByteWriter& out, const Line& line) {
  const SavedSetting& setting = *line.to_confirm;
  out.U8(static_cast<uint8_t>(Entry::kToConfirm))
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
}

Bytes RecordBytes(const Record& record) {
  ByteWriter out;
  out.U16(kRecordVersion).U8(static_cast<uint8_t>(record.state));
  for (const Block& block : record.blocks) {
    out.U8(static_cast<uint8_t>(Entry::kBlock)).TerminatedUcs2(block.time);
    for (const Line& line : block.lines) {
      if (line.to_confirm) {
        WriteSetting(out, line);
      } else if (line.order) {
        out.U8(static_cast<uint8_t>(Entry::kOrder))
            .TerminatedUcs2(line.text)
            .TerminatedUcs2(line.order->name)
            .Guid(line.order->guid)
            .U32(static_cast<uint32_t>(line.order->value.size()))
            .Append(line.order->value);
      } else {
        out.U8(static_cast<uint8_t>(Entry::kLine)).TerminatedUcs2(line.text);
      }
    }
  }
  return out.Take();
}

SavedSetting ReadSetting(ByteReader& in) {
  SavedSetting setting{.form_title = in.TerminatedUcs2(), .prompt = in.TerminatedUcs2()};
  setting.formset = in.Guid();
  setting.question_id = in.U16();
  setting.field = ToVector(in.Bytes(in.U16()));
  for (uint8_t count = in.U8(); count != 0 && in.Ok(); --count) {
    const EFI_GUID formset = in.Guid();
    setting.links.push_back({formset, in.U16()});
  }
  return setting;
}

OrderBefore ReadOrder(ByteReader& in) {
  OrderBefore order{.name = in.TerminatedUcs2()};
  order.guid = in.Guid();
  order.value = ToVector(in.Bytes(in.U32()));
  return order;
}

// Nothing for a record that is damaged anywhere.
std::optional<Record> ParseRecord(ByteSpan bytes) {
  ByteReader in{bytes};
  Record record;
  const uint16_t version = in.U16();
  if (version == kRecordVersion) {
    const uint8_t state = in.U8();
    if (state > static_cast<uint8_t>(RecordState::kSaving)) return std::nullopt;
    record.state = static_cast<RecordState>(state);
  } else if (version != kFirstRecordVersion) {
    return std::nullopt;
  }
  std::vector<Block>& blocks = record.blocks;
  while (in.Ok() && !in.AtEnd()) {
    const auto entry = static_cast<Entry>(in.U8());
    if (entry == Entry::kBlock) {
      blocks.push_back({.time = in.TerminatedUcs2()});
      continue;
    }
    if (blocks.empty()) return std::nullopt;
    Line line{.text = in.TerminatedUcs2()};
    switch (entry) {
      case Entry::kLine: break;
      case Entry::kToConfirm: line.to_confirm = ReadSetting(in); break;
      case Entry::kOrder: line.order = ReadOrder(in); break;
      default: return std::nullopt;
    }
    blocks.back().lines.push_back(std::move(line));
  }
  if (!in.Ok()) return std::nullopt;
  return record;
}

EFI_STATUS WriteRecord(const Record& record) {
  return WriteVariable(kChangeLogToConfirmVariable, kStored, RecordBytes(record));
}

EFI_STATUS DeleteRecord() {
  return VariableExists(kChangeLogToConfirmVariable) ? DeleteVariable(kChangeLogToConfirmVariable)
                                                     : EFI_SUCCESS;
}

// The blocks as the stored log tells them: only the lines that are known to be kept.
EFI_STATUS StoreKnownLines(const std::vector<Block>& blocks) {
  std::u16string text;
  for (const Block& block : blocks) {
    if (std::ranges::none_of(block.lines, &Line::IsKnown)) continue;
    text.append(block.time).append(kTerminator);
    for (const Line& line : block.lines) {
      if (line.IsKnown()) text.append(line.text).append(kTerminator);
    }
  }
  if (text.empty()) return EFI_SUCCESS;
  return WriteVariable(kBiosEventLogVariable, kStoredRuntime, BytesOfElements(text));
}

std::optional<OrderBefore> OrderBeforeSave(uint32_t index) {
  const forms::SETUP_VARIABLE* const variable = forms::GetVariableRecord(index);
  if (variable == nullptr) return std::nullopt;
  return OrderBefore{variable->name, variable->guid,
                     ReadVariableAlloc({variable->name, variable->guid}).ValueOr({})};
}

enum class Stage { kBeforeSave, kAfterSave };

// The pending blocks as the record keeps them at that stage. A line of another driver's setting
// goes as the latest review's line of that setting goes, as the save writes what the latest review
// listed; it is left out where the latest review does not list the setting, or lists it as one to
// drop.
Record RecordOfPending(const std::vector<ReviewedChange>& latest_review,
                       const std::vector<ReviewedChange>& dropped, Stage stage) {
  const bool before_save = stage == Stage::kBeforeSave;
  Record record{.state = before_save ? RecordState::kSaving : RecordState::kSaved};
  for (const PendingBlock& pending : Instance<PendingLog>().blocks) {
    Block block{.time = pending.time};
    for (const ReviewedChange& change : pending.changes) {
      Line line{.text = change.line};
      if (const auto question = QuestionOf(change)) {
        const auto latest = std::ranges::find(latest_review, question, QuestionOf);
        if (latest == latest_review.end() ||
            std::ranges::find(dropped, question, QuestionOf) != dropped.end()) {
          continue;
        }
        line.to_confirm = before_save ? SettingOf(*latest) : SettingToConfirm(*latest);
      } else if (before_save && change.own_question) {
        line.to_confirm = SettingOf(change);
      } else if (before_save && change.order_index) {
        line.order = OrderBeforeSave(*change.order_index);
      }
      block.lines.push_back(std::move(line));
    }
    if (!block.lines.empty()) record.blocks.push_back(std::move(block));
  }
  return record;
}

enum class Settled { kKept, kDropped, kOpen };

// Settles each line that is still to be read back as `settle` gives: a kept line is known from then
// on, a dropped one leaves its block.
template <typename Settle>
void SettleLines(std::vector<Block>& blocks, Settle settle) {
  for (Block& block : blocks) {
    std::erase_if(block.lines, [&settle](Line& line) {
      if (line.IsKnown()) return false;
      const Settled settled = settle(line);
      if (settled == Settled::kKept) {
        line.to_confirm.reset();
        line.order.reset();
      }
      return settled == Settled::kDropped;
    });
  }
}

bool WasWritten(const OrderBefore& order) {
  return ReadVariableAlloc({order.name, order.guid}).ValueOr({}) != order.value;
}

}  // namespace

bool AppendToChangeLog(const std::vector<ReviewedChange>& changes) {
  if (changes.empty()) return false;
  Instance<PendingLog>().blocks.push_back({CurrentTimeLine(), changes});
  return true;
}

void DropLastChangeLogBlock() {
  auto& blocks = Instance<PendingLog>().blocks;
  if (!blocks.empty()) blocks.pop_back();
}

EFI_STATUS StageChangeLog(const std::vector<ReviewedChange>& changes) {
  const Record record = RecordOfPending(changes, {}, Stage::kBeforeSave);
  return record.blocks.empty() ? DeleteRecord() : WriteRecord(record);
}

void UnstageChangeLog() { DeleteRecord(); }

EFI_STATUS StoreChangeLog(const std::vector<ReviewedChange>& read_back,
                          const std::vector<ReviewedChange>& dropped) {
  const Record record = RecordOfPending(read_back, dropped, Stage::kAfterSave);
  Instance<PendingLog>().blocks.clear();
  if (record.blocks.empty()) return DeleteRecord();

  // The record first, in the place of the one written before the save: from here on, a record that
  // is there at the next start gives the whole log again.
  FirstError result;
  result.Note(WriteRecord(record));
  result.Note(StoreKnownLines(record.blocks));
  const bool any_to_confirm = std::ranges::any_of(record.blocks, [](const Block& block) {
    return !std::ranges::all_of(block.lines, &Line::IsKnown);
  });
  if (!any_to_confirm) result.Note(DeleteRecord());
  return result.Status();
}

LastSaveReadBack ConfirmLastSave() {
  uint32_t attributes = 0;
  const auto bytes = ReadVariableAlloc(kChangeLogToConfirmVariable, &attributes);
  if (!bytes) return {};
  // One that an operating system could have written is not ours.
  std::optional<Record> record =
      attributes == kStored ? ParseRecord(*bytes) : std::optional<Record>{};
  if (!record) {
    DeleteRecord();
    return {};
  }

  LastSaveReadBack result;
  const auto not_read_back = [&result](Line& line) {
    if (line.to_confirm) result.not_read_back.push_back(std::move(*line.to_confirm));
    return Settled::kDropped;
  };
  // A save that a power cut ended tells nothing of what it did not get to.
  const bool save_ended = record->state != RecordState::kSaving;
  const auto not_kept = [&result, save_ended](Line& line) {
    if (save_ended) result.not_kept.push_back(std::move(*line.to_confirm));
    return Settled::kDropped;
  };
  if (record->state == RecordState::kBeingRead) {
    // Telling the drivers of links was cut off, maybe by what one of them did then: no driver is
    // told again, and what was not read by then stays unknown.
    SettleLines(record->blocks, not_read_back);
  } else {
    // First as the forms read when setup started, which asks the drivers nothing more.
    bool any_to_tell = false;
    SettleLines(record->blocks, [&](Line& line) {
      if (line.order) return WasWritten(*line.order) ? Settled::kKept : Settled::kDropped;
      switch (ReadSavedSetting(*line.to_confirm)) {
        case SettingReadBack::kAsSaved: return Settled::kKept;
        case SettingReadBack::kFormAbsent: return not_read_back(line);
        case SettingReadBack::kOtherwise: break;
      }
      if (line.to_confirm->links.empty()) return not_kept(line);
      any_to_tell = true;
      return Settled::kOpen;
    });
    if (any_to_tell) {
      record->state = RecordState::kBeingRead;
      // Unless the mark stands, no driver is told: the next start reads the record again.
      if (Failed(WriteRecord(*record))) return {};
      SettleLines(record->blocks, [&](Line& line) {
        return HeldThroughLinks(*line.to_confirm) ? Settled::kKept : not_kept(line);
      });
      // So that a cut before the log is written loses nothing of what the links told.
      WriteRecord(*record);
    }
  }
  StoreKnownLines(record->blocks);
  DeleteRecord();
  return result;
}

void DropPendingChangeLog() { Instance<PendingLog>().blocks.clear(); }

std::vector<std::u16string> ReadChangeLog() {
  const auto text =
      ElementsFromBytes<char16_t>(ReadVariableAlloc(kBiosEventLogVariable).ValueOr({}));
  std::vector<std::u16string> lines;
  for (const std::u16string_view line : Split({text.data(), text.size()}, kTerminator)) {
    if (!line.empty()) lines.emplace_back(Truncated(line, kMaxSettingLineLength));
  }
  return lines;
}

}  // namespace setup

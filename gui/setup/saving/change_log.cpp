#include "gui/setup/saving/change_log.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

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

struct Line {
  std::u16string text;
  std::optional<SavedSetting> to_confirm;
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

// The record: a version, then entries, each led by its kind. Texts are terminated UCS-2.
//   kBlock      the time line
//   kLine       a line that is known to be kept
//   kToConfirm  the line, the form's title, the prompt, the formset's GUID, the question id, the
//               field's size and bytes, the number of links, and each link's GUID and question id
enum class Entry : uint8_t { kBlock = 1, kLine = 2, kToConfirm = 3 };
constexpr uint16_t kRecordVersion = 1;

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

Bytes RecordOf(const std::vector<Block>& blocks) {
  ByteWriter out;
  out.U16(kRecordVersion);
  for (const Block& block : blocks) {
    out.U8(static_cast<uint8_t>(Entry::kBlock)).TerminatedUcs2(block.time);
    for (const Line& line : block.lines) {
      if (line.to_confirm) {
        WriteSetting(out, line);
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

// Nothing for a record that is damaged anywhere.
std::optional<std::vector<Block>> ParseRecord(ByteSpan bytes) {
  ByteReader in{bytes};
  if (in.U16() != kRecordVersion) return std::nullopt;
  std::vector<Block> blocks;
  while (in.Ok() && !in.AtEnd()) {
    const auto entry = static_cast<Entry>(in.U8());
    if (entry == Entry::kBlock) {
      blocks.push_back({.time = in.TerminatedUcs2()});
      continue;
    }
    if (blocks.empty()) return std::nullopt;
    if (entry == Entry::kLine) {
      blocks.back().lines.push_back({in.TerminatedUcs2()});
    } else if (entry == Entry::kToConfirm) {
      std::u16string text = in.TerminatedUcs2();
      blocks.back().lines.push_back({std::move(text), ReadSetting(in)});
    } else {
      return std::nullopt;
    }
  }
  if (!in.Ok()) return std::nullopt;
  return blocks;
}

// The blocks as the stored log tells them: only the lines that are known to be kept.
EFI_STATUS StoreKnownLines(const std::vector<Block>& blocks) {
  std::u16string text;
  for (const Block& block : blocks) {
    const auto known = [](const Line& line) { return !line.to_confirm; };
    if (std::ranges::none_of(block.lines, known)) continue;
    text.append(block.time).append(kTerminator);
    for (const Line& line : block.lines) {
      if (known(line)) text.append(line.text).append(kTerminator);
    }
  }
  if (text.empty()) return EFI_SUCCESS;
  return WriteVariable(kBiosEventLogVariable, kStoredRuntime, BytesOfElements(text));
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

EFI_STATUS StoreChangeLog(const std::vector<ReviewedChange>& read_back,
                          const std::vector<ReviewedChange>& not_kept) {
  std::vector<Question> dropped;
  for (const ReviewedChange& change : not_kept) {
    if (const auto question = QuestionOf(change)) dropped.push_back(*question);
  }
  // A line of an earlier review, whose setting the user has not changed since, is read back as the
  // latest one says.
  const auto latest = [&read_back](const ReviewedChange& change) -> const ReviewedChange& {
    if (!change.question) return change;
    const auto found = std::ranges::find(read_back, QuestionOf(change), QuestionOf);
    return found != read_back.end() && found->new_field == change.new_field ? *found : change;
  };
  std::vector<Block> blocks;
  bool any_to_confirm = false;
  for (const PendingBlock& pending : std::exchange(Instance<PendingLog>().blocks, {})) {
    Block block{.time = pending.time};
    for (const ReviewedChange& change : pending.changes) {
      const auto question = QuestionOf(change);
      if (question && std::ranges::count(dropped, *question) != 0) continue;
      block.lines.push_back({change.line, SettingToConfirm(latest(change))});
      any_to_confirm = any_to_confirm || block.lines.back().to_confirm.has_value();
    }
    if (!block.lines.empty()) blocks.push_back(std::move(block));
  }

  FirstError result;
  result.Note(StoreKnownLines(blocks));
  if (any_to_confirm) {
    result.Note(WriteVariable(kChangeLogToConfirmVariable, kStored, RecordOf(blocks)));
  } else if (VariableExists(kChangeLogToConfirmVariable)) {
    result.Note(DeleteVariable(kChangeLogToConfirmVariable));
  }
  return result.Status();
}

std::vector<SavedSetting> ConfirmLastSave() {
  uint32_t attributes = 0;
  const auto bytes = ReadVariableAlloc(kChangeLogToConfirmVariable, &attributes);
  if (!bytes) return {};
  // First, so that a record that upsets a driver is read only once.
  DeleteVariable(kChangeLogToConfirmVariable);
  // One that an operating system could have written is not ours.
  if (attributes != kStored) return {};
  std::optional<std::vector<Block>> blocks = ParseRecord(*bytes);
  if (!blocks) return {};

  std::vector<SavedSetting> not_kept;
  for (Block& block : *blocks) {
    std::erase_if(block.lines, [&not_kept](Line& line) {
      if (!line.to_confirm) return false;
      if (!IsHeldAsSaved(*line.to_confirm)) {
        not_kept.push_back(std::move(*line.to_confirm));
        return true;
      }
      line.to_confirm.reset();
      return false;
    });
  }
  StoreKnownLines(*blocks);
  return not_kept;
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

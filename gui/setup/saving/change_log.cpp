#include "gui/setup/saving/change_log.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

#include "forms/model/setup_model.h"
#include "platform/base/first_error.h"
#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "platform/uefi/variable.h"
#include "platform/variables/change_log_variable.h"
#include "platform/variables/global_variables.h"

namespace setup {
namespace {

constexpr std::u16string_view kTerminator{u"\0", 1};

struct PendingLine {
  ReviewedChange change;
  // The setting held the line's value when the save began, so the save wrote it.
  bool written_by_save = false;
};

struct PendingBlock {
  std::u16string time;
  std::vector<PendingLine> lines;
};

struct PendingLog {
  std::vector<PendingBlock> blocks;
};

// A question, by which a line is found again whatever its values read.
using QuestionKey = std::tuple<EFI_HII_HANDLE, uint16_t, uint32_t>;

std::optional<QuestionKey> QuestionOf(const ReviewedChange& change) {
  const std::optional<forms::SETUP_CONTROL>& question =
      change.question ? change.question : change.own_question;
  if (!question) return std::nullopt;
  return QuestionKey{question->handle, question->question_id, question->variable_index};
}

// The same setting given the same value, or the same position of a priority list given the same
// option: what a later review lists of an earlier review's line, when the save writes that change.
bool IsSameChange(const ReviewedChange& earlier, const ReviewedChange& later) {
  if (earlier.order_index || later.order_index) {
    return earlier.order_index == later.order_index && earlier.line == later.line;
  }
  const std::optional<QuestionKey> question = QuestionOf(earlier);
  return question && question == QuestionOf(later) && earlier.new_field == later.new_field;
}

const ReviewedChange* FindSameChange(const std::vector<ReviewedChange>& review,
                                     const ReviewedChange& change) {
  const auto same = std::ranges::find_if(
      review, [&change](const ReviewedChange& listed) { return IsSameChange(change, listed); });
  return same == review.end() ? nullptr : &*same;
}

bool IsListedIn(const std::vector<ReviewedChange>& settings, const ReviewedChange& change) {
  return std::ranges::find(settings, QuestionOf(change), QuestionOf) != settings.end();
}

VariableBefore ReadVariableBefore(const VariableId& id) {
  return {std::u16string{id.name}, id.guid, ReadVariableAlloc(id).ValueOr({})};
}

std::optional<PriorityBefore> PriorityBeforeSave(const ReviewedChange& change) {
  const forms::SETUP_VARIABLE* const order = forms::GetVariableRecord(*change.order_index);
  if (order == nullptr) return std::nullopt;
  PriorityBefore priority{{ReadVariableBefore({order->name, order->guid})}};
  for (const std::u16string& option : change.order_options) {
    priority.variables.push_back(ReadVariableBefore({option, kGlobalVariableGuid}));
  }
  return priority;
}

// The save wrote a priority's line if any variable that it writes for it differs now.
bool WasWritten(const PriorityBefore& priority) {
  return std::ranges::any_of(priority.variables, [](const VariableBefore& variable) {
    return ReadVariableAlloc({variable.name, variable.guid}).ValueOr({}) != variable.value;
  });
}

// Numbers the stores of other drivers' settings within one record.
class StoreNumbers {
 public:
  uint16_t Of(const ReviewedChange& change) {
    const uint32_t index = change.question->variable_index;
    auto found = std::ranges::find(indices_, index);
    if (found == indices_.end()) found = indices_.insert(found, index);
    return static_cast<uint16_t>(found - indices_.begin() + 1);
  }

 private:
  std::vector<uint32_t> indices_;
};

// The boot options that hold one of the texts that the record's lines hand to other drivers.
BootOptionImages OptionsHoldingTexts(const SaveRecord& record) {
  std::vector<std::u16string> texts;
  for (const RecordedBlock& block : record.blocks) {
    for (const RecordedLine& line : block.lines) {
      if (line.to_confirm && IsDriversText(*line.to_confirm)) {
        texts.push_back(Ucs2FromBytes(line.to_confirm->field));
      }
    }
  }
  BootOptionImages holding;
  if (texts.empty()) return holding;
  for (auto& [number, image] : ReadBootOptionImages()) {
    if (std::ranges::any_of(texts,
                            [&](const auto& text) { return OptionHoldsText(image, text); })) {
      holding.emplace(number, std::move(image));
    }
  }
  return holding;
}

// The save writes the value that a setting holds as it begins.
bool SaveWritesValueOf(const ReviewedChange& change) {
  const std::optional<forms::SETUP_CONTROL>& question =
      change.question ? change.question : change.own_question;
  return question && SettingField(*question, forms::CurrentValues()) == change.new_field;
}

// The pending blocks as the record keeps them, before the save or after it. A line of an earlier
// review goes as the latest review's line of the same change goes, or, where the latest review
// does not list the setting (it may be hidden now), is read back by itself, as long as the save
// wrote its value. A line whose value the save did not write (the setting was changed again, or
// back) never took effect, and is left out unless its driver took that value at once, while setup
// ran.
SaveRecord RecordOfPending(const std::vector<ReviewedChange>& latest_review,
                           const std::vector<ReviewedChange>& dropped, RecordState state) {
  const bool before_save = state == RecordState::kBeforeSave;
  SaveRecord record{.state = state};
  StoreNumbers stores;
  for (const PendingBlock& pending : Instance<PendingLog>().blocks) {
    RecordedBlock block{.time = pending.time};
    for (const auto& [change, written_by_save] : pending.lines) {
      RecordedLine line{.text = change.line};
      const ReviewedChange* saved = FindSameChange(latest_review, change);
      if (saved == nullptr && written_by_save) saved = &change;
      if (saved == nullptr) {
        if (!change.taken_by_driver) continue;
      } else if (saved->question) {
        if (IsListedIn(dropped, *saved)) continue;
        line.to_confirm = before_save ? SettingOf(*saved) : SettingToConfirm(*saved);
        if (line.to_confirm) line.to_confirm->store = stores.Of(*saved);
      } else if (before_save && saved->own_question) {
        line.to_confirm = SettingOf(*saved);
      } else if (before_save && saved->order_index) {
        line.priority = PriorityBeforeSave(*saved);
      }
      block.lines.push_back(std::move(line));
    }
    if (!block.lines.empty()) record.blocks.push_back(std::move(block));
  }
  if (before_save) record.options_before = OptionsHoldingTexts(record);
  return record;
}

// The blocks as the stored log tells them: only the lines that are known to be kept.
EFI_STATUS StoreKnownLines(const std::vector<RecordedBlock>& blocks) {
  std::u16string text;
  for (const RecordedBlock& block : blocks) {
    if (std::ranges::none_of(block.lines, &RecordedLine::IsKnown)) continue;
    text.append(block.time).append(kTerminator);
    for (const RecordedLine& line : block.lines) {
      if (line.IsKnown()) text.append(line.text).append(kTerminator);
    }
  }
  if (text.empty()) return EFI_SUCCESS;
  return WriteVariable(kBiosEventLogVariable, kStoredRuntime, BytesOfElements(text));
}

enum class Settled { kKept, kDropped, kOpen };

// Settles each line that is still to be read back as `settle` gives: a kept line is known from then
// on, a dropped one leaves its block.
template <typename Settle>
void SettleLines(std::vector<RecordedBlock>& blocks, Settle settle) {
  for (RecordedBlock& block : blocks) {
    std::erase_if(block.lines, [&settle](RecordedLine& line) {
      if (line.IsKnown()) return false;
      const Settled settled = settle(line);
      if (settled == Settled::kKept) {
        line.to_confirm.reset();
        line.priority.reset();
      }
      return settled == Settled::kDropped;
    });
  }
}

// The stores of which a text reads otherwise, and a boot option that the save made holds it. Such
// a driver acted on what it was handed and answers its own defaults since: the store counts as
// kept. The record's lines claim the options' places in their order, as at the save.
std::vector<uint16_t> StoresActedOn(const SaveRecord& record) {
  OptionsMadeBySave made{record.options_before, ReadBootOptionImages()};
  std::vector<uint16_t> stores;
  for (const RecordedBlock& block : record.blocks) {
    for (const RecordedLine& line : block.lines) {
      const std::optional<SavedSetting>& setting = line.to_confirm;
      if (!setting || !IsDriversText(*setting) ||
          ReadSavedSetting(*setting) != SettingReadBack::kOtherwise ||
          !made.Claim(Ucs2FromBytes(setting->field))) {
        continue;
      }
      stores.push_back(setting->store);
    }
  }
  return stores;
}

}  // namespace

bool AppendToChangeLog(const std::vector<ReviewedChange>& changes) {
  if (changes.empty()) return false;
  PendingBlock& block = Instance<PendingLog>().blocks.emplace_back(PendingBlock{CurrentTimeLine()});
  for (const ReviewedChange& change : changes) block.lines.push_back({change});
  return true;
}

void DropLastChangeLogBlock() {
  auto& blocks = Instance<PendingLog>().blocks;
  if (!blocks.empty()) blocks.pop_back();
}

EFI_STATUS RecordChangeLogBeforeSave(const std::vector<ReviewedChange>& changes) {
  for (PendingBlock& block : Instance<PendingLog>().blocks) {
    for (PendingLine& line : block.lines) line.written_by_save = SaveWritesValueOf(line.change);
  }
  const SaveRecord record = RecordOfPending(changes, {}, RecordState::kBeforeSave);
  return record.blocks.empty() ? DeleteSaveRecord() : WriteSaveRecord(record);
}

void ForgetChangeLogBeforeSave() { DeleteSaveRecord(); }

EFI_STATUS StoreChangeLog(const std::vector<ReviewedChange>& read_back,
                          const std::vector<ReviewedChange>& dropped) {
  const SaveRecord record = RecordOfPending(read_back, dropped, RecordState::kSaved);
  Instance<PendingLog>().blocks.clear();
  if (record.blocks.empty()) return DeleteSaveRecord();

  // The record first, in the place of the one written before the save: from here on, a record that
  // is there at the next start gives the whole log again.
  FirstError result;
  result.Note(WriteSaveRecord(record));
  result.Note(StoreKnownLines(record.blocks));
  const bool any_to_confirm = std::ranges::any_of(record.blocks, [](const RecordedBlock& block) {
    return !std::ranges::all_of(block.lines, &RecordedLine::IsKnown);
  });
  if (!any_to_confirm) result.Note(DeleteSaveRecord());
  return result.Status();
}

LastSaveReadBack ConfirmLastSave() {
  std::optional<SaveRecord> record = ReadSaveRecord();
  if (!record) return {};

  LastSaveReadBack result;
  const auto not_read_back = [&result](RecordedLine& line) {
    if (line.to_confirm) result.not_read_back.push_back(std::move(*line.to_confirm));
    return Settled::kDropped;
  };
  // A save that a power cut ended tells nothing of what it did not get to.
  const bool save_ended = record->state != RecordState::kBeforeSave;
  const auto not_kept = [&result, save_ended](RecordedLine& line) {
    if (save_ended) result.not_kept.push_back(std::move(*line.to_confirm));
    return Settled::kDropped;
  };
  if (record->state == RecordState::kBeingRead) {
    // Telling the drivers of links was cut off, maybe by what one of them did then: no driver is
    // told again, and what was not read by then stays unknown.
    SettleLines(record->blocks, not_read_back);
  } else {
    // First as the forms read when setup started, which asks the drivers nothing more.
    const std::vector<uint16_t> acted_on = StoresActedOn(*record);
    bool any_to_tell = false;
    SettleLines(record->blocks, [&](RecordedLine& line) {
      if (line.priority) return WasWritten(*line.priority) ? Settled::kKept : Settled::kDropped;
      const SavedSetting& setting = *line.to_confirm;
      switch (ReadSavedSetting(setting)) {
        case SettingReadBack::kAsSaved: return Settled::kKept;
        case SettingReadBack::kFormAbsent: return not_read_back(line);
        case SettingReadBack::kOtherwise: break;
      }
      if (setting.store != 0 && std::ranges::count(acted_on, setting.store) != 0) {
        return Settled::kKept;
      }
      if (setting.links.empty()) return not_kept(line);
      any_to_tell = true;
      return Settled::kOpen;
    });
    if (any_to_tell) {
      record->state = RecordState::kBeingRead;
      // Unless the mark stands, no driver is told: the next start reads the record again.
      if (Failed(WriteSaveRecord(*record))) return {};
      SettleLines(record->blocks, [&](RecordedLine& line) {
        return HeldThroughLinks(*line.to_confirm) ? Settled::kKept : not_kept(line);
      });
      // So that a cut before the log is written loses nothing of what the links told.
      WriteSaveRecord(*record);
    }
  }
  StoreKnownLines(record->blocks);
  DeleteSaveRecord();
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

#include "gui/setup/saving/change_log.h"

#include <algorithm>
#include <optional>
#include <utility>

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
  std::optional<Question> question;
};

struct Block {
  std::u16string time;
  std::vector<Line> lines;
};

struct PendingLog {
  std::vector<Block> blocks;
};

}  // namespace

void AppendToChangeLog(const std::vector<ReviewedChange>& changes) {
  if (changes.empty()) return;
  Block block{.time = CurrentTimeLine()};
  for (const ReviewedChange& change : changes) {
    block.lines.push_back({change.line, QuestionOf(change)});
  }
  Instance<PendingLog>().blocks.push_back(std::move(block));
}

EFI_STATUS StoreChangeLog(const std::vector<ReviewedChange>& not_kept) {
  std::vector<Question> dropped;
  for (const ReviewedChange& change : not_kept) {
    if (const auto question = QuestionOf(change)) dropped.push_back(*question);
  }
  std::u16string text;
  for (Block& block : std::exchange(Instance<PendingLog>().blocks, {})) {
    std::erase_if(block.lines, [&dropped](const Line& line) {
      return line.question && std::ranges::count(dropped, *line.question) != 0;
    });
    if (block.lines.empty()) continue;
    text.append(block.time).append(kTerminator);
    for (const Line& line : block.lines) text.append(line.text).append(kTerminator);
  }
  if (text.empty()) return EFI_SUCCESS;
  return WriteVariable(kBiosEventLogVariable, kStoredRuntime, BytesOfElements(text));
}

void DropPendingChangeLog() { Instance<PendingLog>().blocks.clear(); }

std::vector<std::u16string> ReadChangeLog() {
  const auto text =
      ElementsFromBytes<char16_t>(ReadVariableAlloc(kBiosEventLogVariable).ValueOr({}));
  std::vector<std::u16string> lines;
  for (const std::u16string_view line : Split({text.data(), text.size()}, kTerminator)) {
    if (!line.empty()) lines.emplace_back(line.substr(0, kMaxSettingLineLength));
  }
  return lines;
}

}  // namespace setup

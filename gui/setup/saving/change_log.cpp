#include "gui/setup/saving/change_log.h"

#include <utility>

#include "gui/setup/saving/setting_texts.h"
#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "platform/variables/change_log_variable.h"

namespace setup {
namespace {

constexpr std::u16string_view kTerminator{u"\0", 1};

struct PendingLog {
  void Append(std::u16string_view line) { text.append(line).append(kTerminator); }

  std::u16string text;
};

}  // namespace

void AppendToChangeLog(const std::vector<std::u16string>& changes) {
  if (changes.empty()) return;
  PendingLog& log = Instance<PendingLog>();
  log.Append(CurrentTimeLine());
  for (const std::u16string& line : changes) log.Append(line);
}

EFI_STATUS StoreChangeLog() {
  const std::u16string text = std::exchange(Instance<PendingLog>().text, {});
  if (text.empty()) return EFI_SUCCESS;
  return WriteVariable(kBiosEventLogVariable, kStoredRuntime, BytesOfElements(text));
}

void DropPendingChangeLog() { Instance<PendingLog>().text.clear(); }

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

#include "textui/dialogs/message_dialogs.h"

#include <algorithm>
#include <map>
#include <memory>
#include <span>

#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "platform/hii/text_metrics.h"
#include "platform/uefi/event.h"
#include "resources/strings/text_dialogs.h"
#include "textui/dialogs/dialog_input.h"
#include "textui/dialogs/message_box.h"

namespace textui {
namespace {

using Content = TextMessageBox::Content;

constexpr size_t kMaxOptions = 4;
constexpr uint32_t kClearScreenFlag = 0x1000;

// The boxes that outlive the call that opened them.
struct OpenBoxes {
  ~OpenBoxes() {
    // At an unload there may be no screen left to restore.
    for (const auto& box : progress) box->LeaveOnScreen();
    if (info) info->LeaveOnScreen();
  }

  std::vector<std::unique_ptr<TextMessageBox>> progress;
  std::unique_ptr<TextMessageBox> info;
  // Information boxes are numbered, so that a timer knows whether its own is still the one shown.
  uint32_t info_number = 0;
  std::map<uint32_t, Event> info_timers;
};

std::unique_ptr<TextMessageBox> CreateBox(Content content) {
  return std::unique_ptr<TextMessageBox>{new (std::nothrow) TextMessageBox{std::move(content)}};
}

std::u16string TextOf(const char16_t* text) { return std::u16string{ViewOf(text)}; }

HOT_KEY AsHotKey(const KEY_RECORD& key) { return {key.scan_code, key.character, key.shift_state}; }

// Lets `ends_box` see each key after the box has. Gives no choice when that ended the box.
template <typename KeyTest>
std::optional<uint8_t> RunMessageBox(TextMessageBox& box, KeyTest ends_box) {
  for (;;) {
    box.Draw();
    const auto input = FlushAndPollAction();
    if (!input) continue;
    const auto choice = box.ProcessAction(input->action);
    if (ends_box(input->key, choice.has_value())) return std::nullopt;
    if (choice) return choice;
  }
}

Result<uint8_t> Ask(Content content) {
  if (ButtonStyleOf(content.box_type) == kBoxOptions) return EFI_INVALID_PARAMETER;
  const auto box = CreateBox(std::move(content));
  if (!box) return EFI_OUT_OF_RESOURCES;
  return *RunMessageBox(*box, [](const KEY_RECORD&, bool) { return false; });
}

EFI_STATUS OpenProgressBox(const char16_t* title, const char16_t* message, const char16_t* legend,
                           void** handle) {
  if (!handle) return EFI_INVALID_PARAMETER;
  auto box = CreateBox({.title = title ? title : GetConsoleString(str::ProgressBoxTitle),
                        .message = message ? message : GetConsoleString(str::ProgressBoxMessage),
                        .legend = TextOf(legend),
                        .box_type = kBoxProgress});
  if (!box) return EFI_OUT_OF_RESOURCES;
  box->Draw();
  FlushScreenBuffer();
  *handle = box.get();
  Instance<OpenBoxes>().progress.push_back(std::move(box));
  return EFI_SUCCESS;
}

void UpdateProgressBox(TextMessageBox& box, const char16_t* message, uint64_t percent,
                       HOT_KEY* key) {
  box.SetPercentage(percent);
  if (message) box.SetMessage(message);
  box.Draw();
  const auto input = FlushAndPollAction();
  if (input && key) *key = AsHotKey(input->key);
}

void CloseInfoBox() {
  const auto box = std::move(Instance<OpenBoxes>().info);
  // Outside setup the screen has moved on since, and the saved one must not come back.
  if (box && GetHost().CurrentPhase() != Host::Phase::kSetup) box->LeaveOnScreen();
}

EFI_STATUS CloseInfoBoxAfter(uint64_t seconds, EFI_EVENT* close_event) {
  const uint32_t number = Instance<OpenBoxes>().info_number;
  auto timer = Event::Create(TPL_CALLBACK, [number] {
    OpenBoxes& boxes = Instance<OpenBoxes>();
    if (boxes.info_number == number) CloseInfoBox();
    boxes.info_timers.erase(number);
  });
  if (!timer) return timer.Status();
  if (close_event) *close_event = timer->Get();
  const Event& kept = Instance<OpenBoxes>().info_timers[number] = std::move(*timer);
  return kept.SignalAfterMs(seconds * 1000);
}

}  // namespace

uint8_t ShowMessageTableEntry(EFI_STRING_ID title, EFI_STRING_ID message, uint32_t box_type) {
  return Ask({.title = GetConsoleString(title),
              .message = GetConsoleString(message),
              .box_type = box_type})
      .ValueOr(kNoChoice);
}

EFI_STATUS ShowTextMessageBox(const char16_t* title, const char16_t* message, uint32_t box_type,
                              uint8_t* choice) {
  const auto answer =
      Ask({.title = TextOf(title), .message = TextOf(message), .box_type = box_type});
  if (answer && choice) *choice = *answer;
  return answer.Status();
}

EFI_STATUS ShowTextMessageBoxEx(const char16_t* title, const char16_t* message,
                                const char16_t* legend, uint32_t box_flags, uint32_t box_type,
                                const uint16_t* options, uint64_t option_count, const HOT_KEY* keys,
                                uint64_t key_count, uint8_t* choice, HOT_KEY* key) {
  if (!SystemTable().ConIn) return EFI_NOT_READY;
  const bool has_options = ButtonStyleOf(box_type) == kBoxOptions;
  if (!title || !message || (has_options && option_count == 0)) return EFI_INVALID_PARAMETER;
  if ((option_count != 0 && !options) || (key_count != 0 && !keys)) return EFI_INVALID_PARAMETER;
  if (has_options && option_count > kMaxOptions) return EFI_UNSUPPORTED;

  Content content{.title = title,
                  .message = message,
                  .legend = TextOf(legend),
                  .box_type = box_type,
                  .color_kind = static_cast<uint8_t>(box_flags),
                  .clear_screen = (box_flags & kClearScreenFlag) != 0};
  for (const uint16_t option : std::span{options, has_options ? option_count : 0}) {
    content.options.push_back(GetConsoleString(option));
  }
  const auto box = CreateBox(std::move(content));
  if (!box) return EFI_OUT_OF_RESOURCES;

  const auto answer = RunMessageBox(*box, [&](const KEY_RECORD& pressed, bool made_choice) {
    if (key_count == 0) return !made_choice && !box->HasButtonRow();
    const bool listed =
        std::any_of(keys, keys + key_count, [&](const HOT_KEY& k) { return k.Matches(pressed); });
    if (listed && key) *key = AsHotKey(pressed);
    return listed;
  });
  if (answer && choice) *choice = *answer;
  return EFI_SUCCESS;
}

EFI_STATUS ShowTextProgressBox(ProgressAction action, const char16_t* title,
                               const char16_t* message, const char16_t* legend, uint64_t percent,
                               void** handle, HOT_KEY* key) {
  if (action == ProgressAction::kCreate) return OpenProgressBox(title, message, legend, handle);

  auto& open = Instance<OpenBoxes>().progress;
  const auto box = std::find_if(open.begin(), open.end(), [&](const auto& candidate) {
    return handle && candidate.get() == *handle;
  });
  if (action == ProgressAction::kUpdate) {
    if (box == open.end()) return EFI_UNSUPPORTED;
    UpdateProgressBox(**box, message, percent, key);
  } else if (action == ProgressAction::kClose && box != open.end()) {
    open.erase(box);
  }
  return EFI_SUCCESS;
}

EFI_STATUS ShowTextInfoBox(const char16_t* title, const char16_t* message, uint64_t seconds,
                           EFI_EVENT* close_event) {
  OpenBoxes& boxes = Instance<OpenBoxes>();
  ++boxes.info_number;
  CloseInfoBox();
  boxes.info = CreateBox({.title = TextOf(title), .message = TextOf(message)});
  if (!boxes.info) return EFI_OUT_OF_RESOURCES;
  boxes.info->Draw();
  FlushScreenBuffer();
  return seconds == 0 ? EFI_SUCCESS : CloseInfoBoxAfter(seconds, close_event);
}

}  // namespace textui

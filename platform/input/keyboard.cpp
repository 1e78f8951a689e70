#include "platform/input/keyboard.h"

#include "platform/protocols/vendor_key.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"

namespace {

constexpr size_t kPollIntervalMs = 5;
constexpr size_t kKeyTimeoutMs = 50;
// More than any keyboard queue holds; a stuck driver must not keep us discarding for ever.
constexpr int kMaxDiscardedKeys = 256;
// A keyboard hands over the keys that it holds one by one, closer together than this even on a
// busy emulator.
constexpr size_t kQuietMs = 300;
constexpr size_t kLongestDiscardMs = 2000;

Result<KEY_RECORD> ReadFrom(VendorKeyProtocol& keyboard, QueuedKeys queued) {
  KEY_RECORD key;
  RETURN_IF_FAILED(keyboard.ReadKey(&keyboard, &key));
  if (key.IsShiftStateOnly()) return EFI_NOT_READY;

  for (int i = 0; queued == QueuedKeys::kDiscard && i < kMaxDiscardedKeys; ++i) {
    KEY_RECORD discarded;
    if (Failed(keyboard.ReadKey(&keyboard, &discarded))) break;
  }
  return key;
}

Result<KEY_RECORD> ReadFrom(EFI_SIMPLE_TEXT_INPUT_EX_PROTOCOL& keyboard) {
  EFI_KEY_DATA data{};
  RETURN_IF_FAILED(keyboard.ReadKeyStrokeEx(&keyboard, &data));
  const KEY_RECORD key{.scan_code = data.Key.ScanCode,
                       .character = data.Key.UnicodeChar,
                       .shift_state = data.KeyState.KeyShiftState,
                       .toggle_state = data.KeyState.KeyToggleState};
  if (key.IsShiftStateOnly()) return EFI_NOT_READY;
  return key;
}

template <typename Protocol>
Protocol* ConsoleInput() {
  return HandleProtocol<Protocol>(SystemTable().ConsoleInHandle);
}

}  // namespace

Result<KEY_RECORD> ReadVendorKey(QueuedKeys queued) {
  auto* keyboard = ConsoleInput<VendorKeyProtocol>();
  if (keyboard == nullptr) return EFI_UNSUPPORTED;
  return ReadFrom(*keyboard, queued);
}

Result<KEY_RECORD> ReadKey(QueuedKeys queued) {
  if (auto* keyboard = ConsoleInput<VendorKeyProtocol>()) return ReadFrom(*keyboard, queued);
  if (auto* keyboard = ConsoleInput<EFI_SIMPLE_TEXT_INPUT_EX_PROTOCOL>())
    return ReadFrom(*keyboard);
  return EFI_UNSUPPORTED;
}

Result<KEY_RECORD> ReadKeyWithTimeout() {
  for (size_t waited = 0; waited < kKeyTimeoutMs; waited += kPollIntervalMs) {
    if (auto key = ReadKey()) return key;
    StallMs(kPollIntervalMs);
  }
  return ReadKey();
}

KEY_RECORD WaitForKey() {
  for (;;) {
    if (const auto key = ReadKey(QueuedKeys::kKeep)) return *key;
    StallMs(kPollIntervalMs);
  }
}

void ResetConsoleInput() {
  if (auto* input = SystemTable().ConIn) input->Reset(input, false);
}

void DiscardTypedAheadKeys() {
  size_t quiet_ms = 0;
  for (size_t spent_ms = 0; quiet_ms < kQuietMs && spent_ms < kLongestDiscardMs;
       spent_ms += kPollIntervalMs) {
    quiet_ms = ReadKey(QueuedKeys::kKeep) ? 0 : quiet_ms + kPollIntervalMs;
    StallMs(kPollIntervalMs);
  }
}

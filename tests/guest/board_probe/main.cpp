// Uses the board's devices as the driver would, but in very slow turns, and logs what they report.
// F1 chooses Japanese.

#include "board/qemu/serial_log.h"
#include "platform/protocols/image_source.h"
#include "platform/protocols/pointer_device.h"
#include "platform/protocols/vendor_key.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/global_variables.h"

namespace {

using board::LogLine;

// Pause between two polls. A key or pointer change shorter than this can go unseen, so input to
// the probe has to be held or spaced out.
constexpr size_t kTurnMs = 50;

// A variable that can't be read is logged as empty text, so the line appears in either case.
void LogLanguages() {
  LogLine("language %a of %a", AsciiFromBytes(ReadVariableAlloc(kPlatformLangVariable).ValueOr({})),
          AsciiFromBytes(ReadVariableAlloc(kPlatformLangCodesVariable).ValueOr({})));
}

void LogImage(uint16_t id) {
  const void* data = nullptr;
  size_t size = 0;
  const EFI_STATUS status =
      LocateProtocol<ImageSourceProtocol>()->GetImage(&kGuiResourcePackage, id, &data, &size);
  // In a PNG file, bytes 1 to 3 are the letters PNG, so the log shows the format without the whole
  // image. If the size stayed 0, the data is not touched.
  LogLine("image %d: %r %a", id, status,
          size ? AsciiFromBytes(BytesAt(data, size).subspan(1, 3)) : "");
}

void PollKeyboard(VendorKeyProtocol& keyboard) {
  KEY_RECORD key;
  if (Failed(keyboard.ReadKey(&keyboard, &key))) return;
  // Keys that piled up during the pause are thrown away, so one turn handles one key and repeats
  // don't lag behind.
  for (KEY_RECORD discarded; Succeeded(keyboard.ReadKey(&keyboard, &discarded));) continue;
  if (key.scan_code == SCAN_F1)
    WriteVariable(kPlatformLangVariable, kStoredRuntime, BytesOf("ja-JP"));
  if (key.character != 0) {
    LogLine("character %c", key.character);
  } else {
    LogLine("scan code %x shift %x", key.scan_code, key.shift_state);
  }
}

// z is read but left out of the text, so a change in z alone logs nothing.
std::string PollPointer(PointerDeviceProtocol& pointer) {
  int32_t x = 0, y = 0, z = 0;
  PointerStateCode code{};
  pointer.Update();
  pointer.GetPosition(&x, &y, &z);
  pointer.GetStateCode(&code);
  return FormatAscii("pointer %d,%d code %d", x, y, code);
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE) {
  LogLanguages();
  LogImage(2561);
  LogImage(65000);
  auto& keyboard = *HandleProtocol<VendorKeyProtocol>(SystemTable().ConsoleInHandle);
  auto& pointer = *LocateProtocol<PointerDeviceProtocol>();
  pointer.SetArea(0, 0, 1024, 768);
  pointer.Attach(PointerDeviceProtocol::kAttachModeSetup);
  // The first state is the baseline and is not logged; pointer lines after "probe ready" therefore
  // stand for changes.
  std::string last = PollPointer(pointer);
  LogLine("probe ready");
  for (;; StallMs(kTurnMs)) {
    PollKeyboard(keyboard);
    if (const std::string now = PollPointer(pointer); now != last) LogLine("%a", last = now);
  }
}

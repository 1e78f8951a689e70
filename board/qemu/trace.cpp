/*
 * Writes time-stamped event lines to the debug console port, and puts wrappers in front of the
 * console's key, pointer and Blt functions to produce them. The two Start functions save the
 * original interface or function in TracedInput or TracedOutput and then patch the live one.
 * Callers thus reach a wrapper, which calls the saved original and hands its status back
 * unchanged. Run each Start function only once: a second run would save the wrapper as the
 * original, and it would then call itself without end.
 */
#include "board/qemu/trace.h"

#include <utility>

#include "board/variables.h"
#include "platform/base/format.h"
#include "platform/base/instance.h"
#include "platform/hardware/hardware.h"
#include "platform/protocols/pointer_device.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/graphics_output.h"
#include "platform/uefi/protocols/simple_text_input.h"
#include "platform/uefi/variable.h"

namespace board {
namespace {

constexpr uint16_t kDebugConsolePort = 0xE9;

// The first empty read after a key only discards the queue; the second starts the next turn.
constexpr int kEmptyReadsUntilHandled = 2;

struct PointerState {
  int32_t x = 0;
  int32_t y = 0;
  PointerStateCode code = PointerStateCode::kNeutral;

  bool operator==(const PointerState&) const = default;
};

// The interfaces as they were before the trace stepped in front of them.
struct TracedInput {
  // Whole copies, taken before the patch. The wrappers call through these but pass on the caller's
  // own self pointer.
  EFI_SIMPLE_TEXT_INPUT_PROTOCOL keys{};
  EFI_SIMPLE_TEXT_INPUT_EX_PROTOCOL extended_keys{};
  PointerDeviceProtocol pointer{};
  // Shared by both key protocols, so it does not matter through which of them the reader polls.
  int empty_reads_left = 0;
  bool pointer_changed = false;
};

// A key sets the count to 2. The next failed read takes it to 1 and the one after that to 0, which
// traces "key-handled" once; further failed reads stay silent. Another key before then sets the
// count back to 2.
EFI_STATUS TraceKeyRead(EFI_STATUS status) {
  int& empty_reads_left = Instance<TracedInput>().empty_reads_left;
  if (Succeeded(status)) {
    empty_reads_left = kEmptyReadsUntilHandled;
    Trace("key");
  } else if (empty_reads_left != 0 && --empty_reads_left == 0) {
    Trace("key-handled");
  }
  return status;
}

EFI_STATUS EFIAPI ReadKeyStroke(EFI_SIMPLE_TEXT_INPUT_PROTOCOL* self, EFI_INPUT_KEY* key) {
  return TraceKeyRead(Instance<TracedInput>().keys.ReadKeyStroke(self, key));
}

EFI_STATUS EFIAPI ReadKeyStrokeEx(EFI_SIMPLE_TEXT_INPUT_EX_PROTOCOL* self, EFI_KEY_DATA* key) {
  return TraceKeyRead(Instance<TracedInput>().extended_keys.ReadKeyStrokeEx(self, key));
}

PointerState StateOf(const PointerDeviceProtocol& pointer) {
  PointerState state;
  pointer.GetPosition(&state.x, &state.y, nullptr);
  pointer.GetStateCode(&state.code);
  return state;
}

EFI_STATUS EFIAPI UpdatePointer() {
  auto& input = Instance<TracedInput>();
  const PointerState before = StateOf(input.pointer);
  const EFI_STATUS status = input.pointer.Update();
  const bool changed = StateOf(input.pointer) != before;
  // The exchange stands on the left so that it runs on every update; behind the || it would be
  // skipped whenever the state had changed, and the flag would go stale. Updates that find
  // changed, changed, same, same trace "pointer", "pointer", "pointer-handled" and nothing.
  if (std::exchange(input.pointer_changed, changed) || changed) {
    Trace(changed ? "pointer" : "pointer-handled");
  }
  return status;
}

struct TracedOutput {
  decltype(EFI_GRAPHICS_OUTPUT_PROTOCOL::Blt) blt = nullptr;
};

EFI_STATUS EFIAPI TraceBlt(EFI_GRAPHICS_OUTPUT_PROTOCOL* self,
                           EFI_GRAPHICS_OUTPUT_BLT_PIXEL* buffer,
                           EFI_GRAPHICS_OUTPUT_BLT_OPERATION operation, size_t source_x,
                           size_t source_y, size_t destination_x, size_t destination_y,
                           size_t width, size_t height, size_t bytes_per_row) {
  const EFI_STATUS status =
      Instance<TracedOutput>().blt(self, buffer, operation, source_x, source_y, destination_x,
                                   destination_y, width, height, bytes_per_row);
  // A copy from the screen to a buffer draws nothing, so it is left out. A fill of 800 by 600
  // traces "blit-480000".
  if (operation != EfiBltVideoToBltBuffer && Succeeded(status)) {
    Trace(FormatAscii("blit-%ld", uint64_t{width} * height));
  }
  return status;
}

}  // namespace

void Trace(std::string_view event) {
  // The highest level, since a status code may be reported at any.
  const RaisedTpl in_one_piece{TPL_HIGH_LEVEL};
  for (const char c : FormatAscii("%a %ld\n", event, hardware::ReadTimeStamp())) {
    hardware::WritePort(kDebugConsolePort, c);
  }
}

void StartInputTrace() {
  auto& input = Instance<TracedInput>();
  if (auto* keys = SystemTable().ConIn) {
    input.keys = *keys;
    keys->ReadKeyStroke = ReadKeyStroke;
  }
  if (auto* keys =
          HandleProtocol<EFI_SIMPLE_TEXT_INPUT_EX_PROTOCOL>(SystemTable().ConsoleInHandle)) {
    input.extended_keys = *keys;
    keys->ReadKeyStrokeEx = ReadKeyStrokeEx;
  }
  if (auto* pointer = LocateProtocol<PointerDeviceProtocol>()) {
    input.pointer = *pointer;
    pointer->Update = UpdatePointer;
  }
}

void StartBlitTrace() {
  // A variable that cannot be read counts as 0, which leaves Blt unpatched.
  if (ReadVariable<uint8_t>(kTraceBlitsVariable).ValueOr(0) == 0) return;
  if (auto* output = LocateProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>()) {
    Instance<TracedOutput>().blt = std::exchange(output->Blt, TraceBlt);
  }
}

}  // namespace board

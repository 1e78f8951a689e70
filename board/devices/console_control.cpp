#include "board/devices/console_control.h"

#include "board/devices/keyboard.h"
#include "board/image.h"
#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/console_control.h"
#include "platform/uefi/protocols/graphics_output.h"

namespace board {
namespace {

// Text and graphics share one frame buffer here, so the mode is only remembered.
struct ConsoleState {
  EFI_CONSOLE_CONTROL_SCREEN_MODE mode = EfiConsoleControlScreenText;
};

EFI_STATUS EFIAPI GetMode(EFI_CONSOLE_CONTROL_PROTOCOL*, EFI_CONSOLE_CONTROL_SCREEN_MODE* mode,
                          bool* graphics_exists, bool* std_in_locked) {
  if (!mode) return EFI_INVALID_PARAMETER;
  *mode = Instance<ConsoleState>().mode;
  if (graphics_exists) *graphics_exists = IsProtocolInstalled(EFI_GRAPHICS_OUTPUT_PROTOCOL::kGuid);
  if (std_in_locked) *std_in_locked = IsKeyboardLocked();
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI SetMode(EFI_CONSOLE_CONTROL_PROTOCOL*, EFI_CONSOLE_CONTROL_SCREEN_MODE mode) {
  if (mode > EfiConsoleControlScreenGraphics) return EFI_INVALID_PARAMETER;
  Instance<ConsoleState>().mode = mode;
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI LockStdIn(EFI_CONSOLE_CONTROL_PROTOCOL*, const char16_t* password) {
  return ToggleKeyboardLock(ViewOf(password));
}

constexpr EFI_CONSOLE_CONTROL_PROTOCOL kConsoleControl{GetMode, SetMode, LockStdIn};

}  // namespace

EFI_STATUS InstallConsoleControl() { return Publish(kConsoleControl); }

}  // namespace board

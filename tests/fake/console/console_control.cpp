#include "tests/fake/console/console_control.h"

#include "tests/fake/machine.h"

namespace fake {

void ConsoleControl::PowerOn() {
  mode_ = EfiConsoleControlScreenText;
  input_locked_ = false;
  protocol_.Bind<&ConsoleControl::GetMode>(protocol_.GetMode);
  protocol_.Bind<&ConsoleControl::SetMode>(protocol_.SetMode);
  protocol_.Bind<&ConsoleControl::LockStdIn>(protocol_.LockStdIn);
  machine().handles().Install(protocol_.get());
}

EFI_STATUS ConsoleControl::GetMode(EFI_CONSOLE_CONTROL_SCREEN_MODE* mode, bool* graphics_exists,
                                   bool* locked) {
  if (!mode) return EFI_INVALID_PARAMETER;
  *mode = mode_;
  if (graphics_exists) *graphics_exists = machine().Offers(EFI_GRAPHICS_OUTPUT_PROTOCOL::kGuid);
  if (locked) *locked = input_locked_;
  return EFI_SUCCESS;
}

EFI_STATUS ConsoleControl::SetMode(EFI_CONSOLE_CONTROL_SCREEN_MODE mode) {
  mode_ = mode;
  return EFI_SUCCESS;
}

EFI_STATUS ConsoleControl::LockStdIn(const char16_t*) {
  input_locked_ = true;
  return EFI_SUCCESS;
}

}  // namespace fake

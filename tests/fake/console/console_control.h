// Records whether the console is meant to show text or graphics, and whether its input is locked.
#pragma once

#include "platform/uefi/protocols/console_control.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"

namespace fake {

class ConsoleControl : public Device {
 public:
  using Device::Device;
  void PowerOn() override;

  EFI_CONSOLE_CONTROL_SCREEN_MODE mode() const { return mode_; }
  bool input_locked() const { return input_locked_; }
  // For a test that leaves the protocol out at first and installs it later.
  EFI_CONSOLE_CONTROL_PROTOCOL* protocol() { return protocol_.get(); }

 private:
  EFI_STATUS GetMode(EFI_CONSOLE_CONTROL_SCREEN_MODE* mode, bool* graphics_exists, bool* locked);
  EFI_STATUS SetMode(EFI_CONSOLE_CONTROL_SCREEN_MODE mode);
  EFI_STATUS LockStdIn(const char16_t* password);

  Interface<EFI_CONSOLE_CONTROL_PROTOCOL> protocol_{this};
  EFI_CONSOLE_CONTROL_SCREEN_MODE mode_ = EfiConsoleControlScreenText;
  bool input_locked_ = false;
};

}  // namespace fake

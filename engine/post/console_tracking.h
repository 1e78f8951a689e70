// Watches the consoles arrive, and starts the POST screen as soon as they allow it.
#pragma once

#include "platform/base/status.h"
#include "platform/uefi/protocols/console_control.h"

namespace engine {

// A failure leaves no notification behind.
EFI_STATUS RegisterConsoleNotifications();

// Acts on the consoles that were installed before the notifications existed.
void CheckConsoles();

// Null on a platform without console control.
EFI_CONSOLE_CONTROL_PROTOCOL* PostConsoleControl();

// These do nothing without console control.
void SwitchConsoleToText();
void SwitchConsoleToGraphics();

}  // namespace engine

// The virtual board: the platform that the setup driver expects around it. It uses UEFI services
// only, so it runs on QEMU's stock firmware and on the fake firmware of the host tests alike.
#pragma once

#include <functional>

#include "platform/uefi/types.h"

namespace board {

// Starts the drivers of the board's firmware volume, which is published already.
using DriverDispatcher = std::function<void()>;

// Everything up to the boot phase: devices, boot options, the drivers, and last the console, whose
// arrival brings up the POST screen. `image` is the board's own image handle.
void PowerOn(EFI_HANDLE image, const DriverDispatcher& dispatch_drivers);

// PowerOn, and then the boot phase for ever.
[[noreturn]] void Main(EFI_HANDLE image, const DriverDispatcher& dispatch_drivers);

}  // namespace board

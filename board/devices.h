// The board's devices and services.
#pragma once

namespace board {

// One that fails is named on the console and left out; the driver has to cope without it.
void InstallDevices();

}  // namespace board

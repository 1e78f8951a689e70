// What the board says about its processor, memory, voltages, temperatures and fans.
#pragma once

#include "platform/base/status.h"

namespace board {

EFI_STATUS InstallSensors();

}  // namespace board

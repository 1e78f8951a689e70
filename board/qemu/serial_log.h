// Lines for the serial log, which do not appear on the screen.
#pragma once

#include <string_view>

#include "platform/base/format.h"
#include "platform/hardware/hardware.h"

namespace board {

// QEMU's serial port takes bytes as fast as they come.
template <typename... Arguments>
void LogLine(std::string_view format, const Arguments&... arguments) {
  constexpr uint16_t kSerialDataPort = 0x3F8;
  for (const char c : FormatAscii(format, arguments...) + "\r\n") {
    hardware::WritePort(kSerialDataPort, c);
  }
}

}  // namespace board

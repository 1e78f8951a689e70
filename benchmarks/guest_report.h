// How a guest program hands its measurements to ./bench; see figure.py.
#pragma once

#include "board/qemu/serial_log.h"

// Times are ticks of hardware::ReadTimeStamp().
inline void ReportMeasurement(std::string_view name, uint64_t value) {
  board::LogLine("measured %a %ld", name, value);
}

// The host switches the machine off when it sees this.
[[noreturn]] inline void FinishMeasurements() {
  board::LogLine("measurements done");
  for (;;) asm volatile("hlt");
}

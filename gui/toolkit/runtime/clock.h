// The toolkit's time, taken from the processor's time-stamp counter; no timer event is involved.

#pragma once

#include <cstdint>

namespace toolkit {

// Counter ticks per second, measured on the first call.
uint64_t CalibrateTsc();

// Milliseconds for a counter value.
uint64_t GetTickMs(uint64_t counter, uint64_t ticks_per_second);

// Milliseconds since the counter's origin.
uint64_t GetTickMs();

}  // namespace toolkit

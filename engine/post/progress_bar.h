// The progress bar that other drivers advance on the logo screen.
#pragma once

#include <cstdint>

#include "platform/base/status.h"

namespace engine {

// The width is rounded down to a multiple of the steps. EFI_INVALID_PARAMETER for no steps.
EFI_STATUS BeginProgressBar(uint64_t x, uint64_t y, uint64_t width, uint64_t height,
                            uint64_t steps);

// EFI_UNSUPPORTED when no bar was begun.
EFI_STATUS AdvanceProgressBar();

// Steps are counted from the start, but drawn only once the logo has appeared over a begun bar.
// Returns whether there is one.
bool RevealProgressBar();

}  // namespace engine

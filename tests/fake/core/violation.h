// Misuse of the firmware's services.
#pragma once

#include <string_view>

namespace fake {

// Fails the running test for something that would stop or corrupt a real firmware.
void ReportViolation(std::string_view what);

// Ends the test program, for faults after which the caller cannot go on.
[[noreturn]] void ReportFatalViolation(std::string_view what);

}  // namespace fake

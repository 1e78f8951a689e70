// Copies the debug texts that drivers report as status codes, such as the network client's trace,
// to the serial log, and traces each progress code as "progress-" and its eight hex digits.
#pragma once

namespace board {

void StartDebugLog();

}  // namespace board

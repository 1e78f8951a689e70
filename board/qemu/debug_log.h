// Copies the debug texts that drivers report as status codes, such as the network client's trace,
// to the serial log.
#pragma once

namespace board {

void StartDebugLog();

}  // namespace board

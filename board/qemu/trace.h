// Tells a script on the host what the guest is doing, through QEMU's debug console: one line for
// each event, with the time stamp counter. A script that waits for its input to be taken loses no
// key, however slowly the emulator runs. Which key it was is never told.
#pragma once

#include <string_view>

namespace board {

void Trace(std::string_view event);

// From now on traces "key" and "pointer" when input is taken, and "key-handled" and
// "pointer-handled" when its reader has come back for more.
void StartInputTrace();

// When the board's variable asks for it, traces "blit-N" for every Blt that puts N pixels on the
// screen through the graphics output that is found first.
void StartBlitTrace();

}  // namespace board

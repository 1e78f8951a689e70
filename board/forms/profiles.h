// Settings profiles: the bytes that the setup's profile tool keeps in files on a USB drive.
//
// A profile is a signature, the values of the board's settings variables one after another, and a
// CRC-32 of all that. Passwords, secure boot and the boot order are no part of it.
#pragma once

#include "platform/base/status.h"

namespace board {

// Runs the tool until the user closes it. Works only while setup runs.
EFI_STATUS LaunchProfileTool();

}  // namespace board

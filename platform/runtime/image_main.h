// What each firmware image defines in place of main().
#pragma once

#include "platform/uefi/tables.h"

// Runs after relocation and the constructors. When it returns, a program is unloaded; a driver
// stays unless the status is an error. Before an unload all instances are destroyed.
EFI_STATUS ImageMain(EFI_HANDLE image);

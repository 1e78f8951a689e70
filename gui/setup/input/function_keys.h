// The hot keys of the graphical setup. Each screen or tool registers its own.
#pragma once

#include <cstdint>

#include "platform/input/key_record.h"

namespace setup {

// Runs on whichever page is shown; one that suits only some pages looks at CurrentPage() itself.
using FunctionKeyHandler = void (*)();

// Binds the key, pressed without any modifier. A key can have several handlers, but never the same
// one twice.
void RegisterFunctionKey(uint16_t scan_code, FunctionKeyHandler handler);

// Runs the key's handlers in the order of their registration; false when it has none.
bool DispatchFunctionKey(const KEY_RECORD& key);

}  // namespace setup

// The hot keys of the graphical setup. Each screen or tool registers its own.
#pragma once

#include <cstdint>

#include "platform/input/key_record.h"

namespace setup {

using FunctionKeyHandler = void (*)();

// Where a handler works, and what it does to the page.
struct FunctionKeyUse {
  // The pages it works on; null for every page, or for a handler that looks at the page itself.
  bool (*on_page)() = nullptr;
  // It opens something over the page and gives it back as it was, so an edit open on the page
  // stays open. Before any other handler the edit is submitted, and a refused entry stops the key.
  bool keeps_page = false;
};

// Binds the key, pressed without any modifier. A key can have several handlers, but never the same
// one twice for the same pages.
void RegisterFunctionKey(uint16_t scan_code, FunctionKeyHandler handler, FunctionKeyUse use = {});

// Runs the key's handlers in the order of their registration; false when it has none.
bool DispatchFunctionKey(const KEY_RECORD& key);

}  // namespace setup

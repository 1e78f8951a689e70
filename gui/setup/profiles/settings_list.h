// The current settings as a text for people to read.
#pragma once

#include <string>

namespace setup {

// A byte-order mark, the time, and one line "prompt [value]" for each setting of the board's own
// forms. Empty when there is no such setting.
std::u16string BuildSettingsList();

}  // namespace setup

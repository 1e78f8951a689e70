// Key#### variables, which bind a key at POST to a boot option.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"

namespace engine {

struct KEY_OPTION_ENTRY {
  uint16_t scan_code = 0;
  char16_t character = 0;
  uint32_t shift_state = 0;  // Names both keys of each modifier pair.
  uint16_t boot_option = 0;
  uint32_t crc = 0;  // Of the whole Boot#### variable when the key was bound to it.
};

// Nothing when the keys that the record announces do not fit into it.
std::optional<KEY_OPTION_ENTRY> ParseKeyOption(ByteSpan bytes);

std::vector<KEY_OPTION_ENTRY>& KeyOptionList();

// Rebuilds the list and announces in BootOptionSupport that key options work.
void LoadKeyOptions();

// Appends the key of a Key#### variable, unless its boot option has changed since it was bound.
// Does nothing for other names.
void AddKeyOption(std::u16string_view variable_name);

}  // namespace engine

// The board's record of the stock menu's hot keys that it keeps out of the way.
#pragma once

#include <span>
#include <vector>

#include "board/boot/stored_options.h"

namespace board {

// Empty when there is no record or it is damaged, so that no key is taken for one of the board's
// on the word of a record that it did not write.
std::vector<StoredHotKey> ReadParkedKeys();
void WriteParkedKeys(std::span<const StoredHotKey> keys);

}  // namespace board

// The board's record of the stock menu's hot keys that it keeps out of the way.
#pragma once

#include <span>
#include <vector>

#include "board/boot/stored_options.h"

namespace board {

// Empty when there is no record, when it is damaged, or when it has other attributes than the
// board gives it: an operating system can write one with runtime access where the board's is
// missing.
std::vector<StoredHotKey> ReadParkedKeys();
// Takes the place of any record, also of one with other attributes, which the store would not
// let it overwrite.
void WriteParkedKeys(std::span<const StoredHotKey> keys);

}  // namespace board

// Before the board starts, the stock firmware makes a boot option and hot keys for its own menu.
#pragma once

namespace board {

void RemoveStockOptions();

}  // namespace board

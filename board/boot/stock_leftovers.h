// Takes away what the stock firmware has set up for itself before the board starts.
#pragma once

namespace board {

// The boot option of its own menu, without which its hot keys do nothing.
void RemoveStockOptions();

// The BGRT of its own logo, which an operating system would find before the driver's.
void RemoveStockLogoTable();

}  // namespace board

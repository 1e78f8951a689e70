// The texts of the board's forms that report on the machine. Each reads "N/A" without its source.
#pragma once

#include <cstdint>

namespace board {

// The processor and the memory, on the Main tab.
void ShowSystemInformation();

// Reads the sensor of a Monitor tab question anew. Does nothing for any other question.
void ShowReading(uint16_t question);

}  // namespace board

// The registers behind which the board's general-purpose pins lie.
#pragma once

#include <cstdint>

namespace hardware {

// The processor's pins.
constexpr uint64_t PinFunctionRegister(uint8_t pin) { return 0xFED80D00 + pin; }
constexpr uint64_t PinControlRegister(uint8_t pin) { return 0xFED81500 + 4 * pin; }
inline constexpr uint32_t kPinLevel = 1 << 16;
inline constexpr uint32_t kPinOutputEnabled = 1 << 23;

// The chipset's pins, one bit each.
inline constexpr uint64_t kChipsetPinIsOutput = 0xFEC30000;
inline constexpr uint64_t kChipsetPinInput = 0xFEC30004;
inline constexpr uint64_t kChipsetPinOutput = 0xFEC30008;

}  // namespace hardware

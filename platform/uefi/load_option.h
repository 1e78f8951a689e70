// The contents of Boot#### and Driver#### variables, and their names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/uefi/device_path.h"

inline constexpr uint32_t LOAD_OPTION_ACTIVE = 0x1;
inline constexpr uint32_t LOAD_OPTION_HIDDEN = 0x8;

struct LoadOption {
  bool IsActive() const { return (attributes & LOAD_OPTION_ACTIVE) != 0; }
  bool IsHidden() const { return (attributes & LOAD_OPTION_HIDDEN) != 0; }

  uint32_t attributes = LOAD_OPTION_ACTIVE;
  std::u16string description;
  DevicePath path;    // The first path of the file path list: what to load.
  Bytes other_paths;  // The rest of the list, whose meaning is up to whoever made the option.
  Bytes optional_data;
};

// Nothing when a field or the first device path does not fit into `bytes`.
std::optional<LoadOption> ParseLoadOption(ByteSpan bytes);
Bytes SerializeLoadOption(const LoadOption& option);

// "Boot" and 0x1A give "Boot001A".
std::u16string OptionVariableName(std::u16string_view prefix, uint16_t number);
// The reverse, without regard to case; nothing for any other name.
std::optional<uint16_t> ParseOptionVariableName(std::u16string_view prefix,
                                                std::u16string_view name);

// The value of BootOrder or DriverOrder.
using OptionOrder = std::vector<uint16_t>;

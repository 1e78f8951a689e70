// Where the memory controllers keep the values that setup shows beside its memory settings. A key
// is the string id of the setting's prompt.
#pragma once

#include <span>

#include "platform/protocols/board_information.h"

namespace setup::memory_fields {

struct Field {
  uint16_t key;
  uint32_t offset;
  uint32_t mask;
  uint8_t shift;
  // For the few registers that hold both channels' values.
  uint8_t extra_shift_for_b = 0;
  uint8_t bias = 0;
};

struct Ohms {
  uint32_t code;
  const char16_t* text;
};

struct IndirectField {
  Field field;
  std::span<const Ohms> texts;
};

struct Rail {
  uint16_t key;
  EFI_GUID guid;
};

// The first generation's timing registers.
inline constexpr Field kDirect[] = {
    {2016, 0x200, 0x1F, 0},    {2018, 0x200, 0x1F, 8},       {2020, 0x200, 0x1F, 16},
    {2022, 0x200, 0x3F, 24},   {2062, 0x094, 0x1, 20, 0, 1}, {2024, 0x204, 0x7F, 0},
    {2101, 0x204, 0xF, 24},    {2103, 0x204, 0xF, 8},        {2109, 0x204, 0xF, 12},
    {2026, 0x20C, 0xF, 8},     {2111, 0x20C, 0xF, 12},       {2099, 0x20C, 0x1F, 0},
    {2105, 0x22C, 0x1F, 0},    {2107, 0x204, 0x3F, 16},      {2028, 0x2A0, 0x7FF, 0, 16},
    {2121, 0x218, 0x3, 30},    {2123, 0x218, 0xF, 24},       {2125, 0x218, 0xF, 16},
    {2127, 0x218, 0xF, 8},     {2129, 0x218, 0xF, 0},        {2131, 0x21C, 0xF, 28},
    {2133, 0x21C, 0xF, 24},    {2135, 0x21C, 0x1F, 16},      {2137, 0x21C, 0x1F, 8},
    {2164, 0x214, 0xF, 16},    {2166, 0x214, 0xF, 8},        {2168, 0x214, 0xF, 0},
    {2170, 0x20C, 0x7FF, 20},  {2162, 0x094, 0x1, 15},       {2172, 0x208, 0x3FF, 20},
    {2174, 0x208, 0xFFFF, 0},  {2176, 0x220, 0x3F, 8},       {2178, 0x220, 0xF, 0},
    {2180, 0x224, 0xFF, 24},   {2182, 0x224, 0xF, 8},        {2184, 0x224, 0x1F, 0},
    {2186, 0x228, 0xFF, 0, 8}, {2190, 0x22C, 0xFF, 24},
};

inline constexpr Ohms kTermination[] = {
    {1, u"  120"}, {3, u"   60"}, {7, u"   40"}, {15, u"   30"}, {31, u"   24"}, {63, u"   20"},
};

inline constexpr Ohms kDriveStrength[] = {
    {1, u"  480"},   {4, u"  240"},   {5, u"  160"},   {12, u"  120"},  {13, u"   96"},
    {15, u"   80"},  {21, u"   68"},  {48, u"   60"},  {49, u" 53.3"},  {52, u"   48"},
    {53, u" 43.6"},  {112, u"   40"}, {113, u" 36.9"}, {116, u" 34.3"}, {117, u"   32"},
    {124, u"   30"}, {125, u" 28.2"}, {127, u" 26.7"},
};

// The first generation's registers behind its offset and data pair.
inline constexpr IndirectField kIndirect[] = {
    {{2064, 0x3041, 0x3F, 0}, kTermination},    {{2065, 0x209041, 0x3F, 0}, kTermination},
    {{2066, 0x4041, 0x3F, 0}, kTermination},    {{2067, 0x102041, 0x3F, 0}, kTermination},
    {{2068, 0x10041, 0x7F, 0}, kDriveStrength}, {{2069, 0x18041, 0x7F, 0}, kDriveStrength},
    {{2070, 0x1B04D, 0xF, 0}, kDriveStrength},
};

// The later generations' registers, from the base of a channel's controller.
inline constexpr Field kUnified[] = {
    {2016, 0x204, 0x3F, 0},   {2020, 0x208, 0x3F, 16},  {2022, 0x204, 0x7F, 8},
    {2139, 0x204, 0x3F, 16},  {2141, 0x204, 0x3F, 24},  {2109, 0x20C, 0x1F, 8},
    {2103, 0x20C, 0x1F, 0},   {2192, 0x208, 0xFF, 0},   {2194, 0x20C, 0x1F, 0},
    {2196, 0x20C, 0x1F, 8},   {2198, 0x210, 0x7F, 0},   {2200, 0x214, 0x1F, 8},
    {2202, 0x214, 0x7F, 16},  {2204, 0x218, 0x7F, 0},   {2206, 0x21C, 0xFFF, 20},
    {2208, 0x220, 0xF, 24},   {2210, 0x224, 0xF, 24},   {2212, 0x260, 0x7FF, 0},
    {2214, 0x260, 0x7FF, 11}, {2216, 0x260, 0x3FF, 22}, {2218, 0x214, 0x3F, 0},
    {2220, 0x20C, 0x1F, 24},  {2222, 0x228, 0x1F, 8},   {2224, 0x228, 0xF, 0},
    {2226, 0x224, 0xF, 16},   {2228, 0x224, 0xF, 8},    {2230, 0x224, 0xF, 0},
    {2232, 0x220, 0xF, 16},   {2234, 0x220, 0xF, 8},    {2236, 0x220, 0xF, 0},
    {2238, 0x254, 0x1F, 24},
};

inline constexpr Rail kRails[] = {
    {1852, kCoreVoltageRailGuid},   {1878, kSocVoltageRailGuid},    {1951, kMemoryVoltageRailGuid},
    {1954, kAuxiliaryRailGuids[0]}, {1957, kAuxiliaryRailGuids[1]}, {1960, kAuxiliaryRailGuids[2]},
    {1964, kAuxiliaryRailGuids[3]}, {1967, kAuxiliaryRailGuids[4]}, {1972, kAuxiliaryRailGuids[5]},
    {1974, kAuxiliaryRailGuids[6]}, {1976, kAuxiliaryRailGuids[7]},
};

}  // namespace setup::memory_fields

// The values that the memory runs with right now, shown beside its settings. A setting is known by
// the string id of its prompt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace setup {

enum class ReadoutKind { kPerChannel, kVoltage };
enum class ReadoutColumn { kChannelA, kChannelB, kVoltage };

std::optional<ReadoutKind> HasDramReadout(uint16_t key);

// Empty for a channel without memory, and when the controller does not answer.
std::u16string GetDramReadoutText(uint16_t key, ReadoutColumn column);

}  // namespace setup

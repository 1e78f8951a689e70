// The LegacyDevOrder variable: the legacy devices, in one group for each legacy boot option.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/boot/option_records.h"
#include "platform/base/bytes.h"

namespace engine {

// An entry is a BBS index in its low byte; any bit of the high byte disables the device. The image
// in the value cache has BootDisabledNumber() in place of such an entry.
inline constexpr uint16_t kDisabledEntryMark = 0xFF00;
constexpr bool IsDisabledEntry(uint16_t entry) { return (entry & kDisabledEntryMark) != 0; }
constexpr uint8_t BbsIndexOf(uint16_t entry) { return static_cast<uint8_t>(entry); }

struct LegacyGroup {
  static constexpr size_t kHeaderSize = sizeof(uint32_t) + sizeof(uint16_t);

  size_t ByteSize() const { return kHeaderSize + entries.size() * sizeof(uint16_t); }

  uint32_t type = 0;
  std::vector<uint16_t> entries;  // By priority.
  size_t offset = 0;              // In the image that it was read from.
};

struct LegacyGroupList {
  std::vector<LegacyGroup> groups;
  bool intact = true;  // False when a group with a bad length ended the walk.
};
LegacyGroupList ParseLegacyGroups(ByteSpan image);

// Nothing when the image has no group of the option's type and size where the option expects it.
std::optional<LegacyGroup> GroupOf(const BOOT_OPTION& option, ByteSpan image);

// Replaces the bytes from `offset` on, and extends the image when they reach beyond its end.
void WriteLegacyGroup(Bytes& image, size_t offset, const LegacyGroup& group);

// Empty when there is none.
Bytes StoredDeviceOrder();
Bytes CachedDeviceOrder();

// Keeps the variable's attributes.
EFI_STATUS StoreDeviceOrder(ByteSpan image);

}  // namespace engine

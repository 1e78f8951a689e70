// The stored form of the user defaults: a count, then each variable's identity and value.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/guid.h"

namespace forms {

struct UserDefault {
  bool operator==(const UserDefault&) const = default;

  uint32_t index = 0;
  EFI_GUID guid{};
  std::u16string name;
  Bytes value;  // At most kMaxUserDefaultSize bytes.
};

inline constexpr size_t kMaxUserDefaultSize = UINT16_MAX;

Bytes SerializeUserDefaults(std::span<const UserDefault> entries);

// Nothing when the blob holds less than it promises.
std::optional<std::vector<UserDefault>> ParseUserDefaults(ByteSpan blob);

}  // namespace forms

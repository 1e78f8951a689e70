// A setup variable: a store in which questions keep their values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/base/guid.h"
#include "platform/uefi/types.h"

namespace forms {

// A store with neither of the last two flags is a buffer store behind configuration routing.
struct VariableFlags {
  bool not_saved = false;
  bool cache_only = false;
  bool efi_store = false;
  bool name_value = false;
};

// Longer names do not fit the records that are stored or handed to other drivers.
inline constexpr size_t kMaxVariableNameLength = 39;

struct SETUP_VARIABLE {
  EFI_GUID guid{};
  std::u16string name;      // For a name/value store, the name of its one value.
  uint32_t attributes = 0;  // 0 stands for non-volatile with boot-service and runtime access.
  uint16_t store_id = 0;
  VariableFlags flags;
  EFI_HII_HANDLE handle = nullptr;  // The package list that declares the store, once known.
  uint16_t size = 0;
};

// The places in the variable list that every board's setup data must keep.
enum VariableIndex : uint32_t {
  kSetupVariable = 0,
  kLanguageVariable = 1,
  kTimeoutVariable = 2,
  kUserDefaultsVariable = 3,
  kDynamicPagesVariable = 4,
  kPasswordVariable = 5,
  kDriveSecurityVariable = 6,
  kBootOrderVariable = 7,
  kLegacyDevOrderVariable = 8,
  kDeleteBootOptionVariable = 9,
  kAddBootOptionVariable = 10,
  kBootOptionCountVariable = 11,
  kBootMenuCountVariable = 12,
  kLegacyGroupCountVariable = 13,
  kLegacyMemberCountVariable = 15,
  kDynamicPageCountVariable = 18,
  kDriverOptionCountVariable = 22,
  kDriverOrderVariable = 23,
  kAddDriverOptionVariable = 24,
  kDeleteDriverOptionVariable = 25,
};

struct IndexRange {
  uint32_t first;
  uint32_t last;
};
bool IsInRanges(uint32_t index, std::span<const IndexRange> ranges);

// Whether the variable is reached with GetVariable and SetVariable rather than through
// configuration strings.
bool IsUefiVariable(uint32_t index, const SETUP_VARIABLE& variable);

}  // namespace forms

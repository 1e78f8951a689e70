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
  // The name under which the driver of a buffer store answers, where that is not the declared one.
  std::u16string config_name;
  // For the value of a question without a store: the question's prompt when its form was last
  // read. A driver that rebuilds its form may give the question id to another row.
  std::u16string question_prompt;
};

// The places in the variable list that every board's setup data must keep.
enum VariableIndex : uint32_t {
  kSetupIndex = 0,
  kLanguageIndex = 1,
  kTimeoutIndex = 2,
  kUserDefaultsIndex = 3,
  kDynamicPagesIndex = 4,
  kPasswordIndex = 5,
  kDriveSecurityIndex = 6,
  kBootOrderIndex = 7,
  kLegacyDevOrderIndex = 8,
  kDeleteBootOptionIndex = 9,
  kAddBootOptionIndex = 10,
  kBootOptionCountIndex = 11,
  kBootMenuCountIndex = 12,
  kLegacyGroupCountIndex = 13,
  kLegacyMemberCountIndex = 15,
  kDynamicPageCountIndex = 18,
  kDriverOptionCountIndex = 22,
  kDriverOrderIndex = 23,
  kAddDriverOptionIndex = 24,
  kDeleteDriverOptionIndex = 25,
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

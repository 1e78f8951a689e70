// Special items: controls that the setup fills or acts on itself, such as the boot priorities.
// A control is one when its condition tests a question stored under the item's GUID.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/guid.h"

namespace forms {

enum class SpecialKind : uint32_t {
  kNone = 0,
  kBootOptions = 1,
  kAction = 2,
  kChangedCallback = 3,
  kLanguage = 5,
  kLegacyGroups = 7,
  kDriveSecurity = 8,
  kFormsets = 14,
  kHealthDrivers = 16,
  kHealthControllers = 17,
  kDriverOrder = 18,
};

struct SPECIAL_ITEM {
  EFI_GUID variable_guid{};
  SpecialKind kind = SpecialKind::kNone;
  bool acts_by_kind = false;
  bool names_firmware_file = false;
  bool has_paths = false;
  bool callback_before_listing = false;  // The owner is called back before the list is expanded.
  std::u16string paths;                  // File paths separated by '|'.
};

}  // namespace forms

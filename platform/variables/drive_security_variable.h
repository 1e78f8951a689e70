// `IDESecDev`: the security state of the drive that setup is showing, for the forms to test.
#pragma once

#include "platform/uefi/variable.h"

inline constexpr VariableId kDriveSecurityVariableId{u"IDESecDev",
                                                     "3DD0DE67-02D7-4129-914A-9F377CC34B0D"_guid};

inline constexpr size_t kMaxDrivePasswordLength = 32;

// The flags are 0 or 1.
struct DriveSecurityVariable {
  uint16_t drive_count;
  uint16_t supported;
  uint16_t enabled;
  uint16_t locked;
  uint16_t frozen;
  uint16_t user_password_installed;
  uint16_t master_password_installed;
  uint16_t master_password_offered;
  char16_t user_password[kMaxDrivePasswordLength];
  char16_t master_password[kMaxDrivePasswordLength];
};
static_assert(sizeof(DriveSecurityVariable) == 144);
static_assert(offsetof(DriveSecurityVariable, user_password) == 16);

// `ORVZELSetup`, which holds the two setup passwords, and the variables that go with them.
#pragma once

#include <array>

#include "platform/uefi/variable.h"

inline constexpr size_t kMaxPasswordLength = 20;

// The encoded password, or its plain text in upper case; all zero when there is none.
using PasswordSlot = std::array<char16_t, kMaxPasswordLength>;

enum class LogoMode : uint8_t { kText = 0, kLogo = 1, kScaledLogo = 2 };

#pragma pack(push, 1)
struct PasswordVariable {
  PasswordSlot user;
  PasswordSlot administrator;
  LogoMode logo_mode;
};
#pragma pack(pop)
static_assert(sizeof(PasswordVariable) == 81);

// One byte for the forms to test: 1 when only the user password was entered.
inline constexpr VariableId kSystemAccessVariable{u"SystemAccess",
                                                  "E770BB69-BCB4-4D04-9E97-23FF9456FEAC"_guid};

// One byte: non-zero asks for the password at POST whatever PLATFORM_DATA_BLOCK says.
inline constexpr VariableId kCheckUserPasswordVariable{u"CheckUserPSW",
                                                       "EF08280A-BC68-491B-AB3B-592562DAE583"_guid};

// The user and administrator passwords: how they are stored, and what they grant.
#pragma once

#include <string_view>

#include "engine/run_state.h"
#include "platform/variables/password_variable.h"

namespace engine {

// The value being edited, else the stored one when that holds more. Whatever its length, the
// slots that it holds count; what it lacks reads as zero.
PasswordVariable ReadPasswordVariable();

struct InstalledPasswords {
  bool user = false;
  bool administrator = false;
};
InstalledPasswords GetInstalledPasswords();

// Replaces a zero-filled UCS-2 password by a keyed digest of its upper-case form. An empty password
// stays all zero, and no other begins with a zero.
void EncodePassword(MutableByteSpan password);

// The `size` bytes that are stored for a password.
Bytes EncodePasswordCopy(std::u16string_view password, size_t size);

// What a typed password grants; kNone when it is wrong.
AccessLevel MatchPassword(std::u16string_view password);

// Also tells the forms, through `SystemAccess`.
EFI_STATUS SetAccessLevel(AccessLevel level);

// Stores the variable with its defaults when storage has none of the right size. This binds the
// pages and builds the caches; the caller cleans up.
EFI_STATUS InitPasswordVariable();

}  // namespace engine

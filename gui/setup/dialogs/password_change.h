// The rules for changing a setup password, a drive password or that of another driver's form.
#pragma once

#include "forms/model/control.h"
#include "platform/base/secret.h"
#include "platform/base/status.h"

namespace setup {

struct TypedPasswords {
  SecretText current;
  SecretText replacement;
  SecretText confirmation;
};

enum class PasswordResult {
  kStored,
  kClearRequested,  // The right current password and no new one. Nothing has changed yet.
  kInvalid,
  kWrongCurrent,
};

bool IsPasswordInstalled(const forms::SETUP_CONTROL& question);

// A drive takes its password at once; any other goes into the value cache.
PasswordResult ChangePassword(const forms::SETUP_CONTROL& question, const TypedPasswords& typed);
EFI_STATUS ClearPassword(const forms::SETUP_CONTROL& question);

}  // namespace setup

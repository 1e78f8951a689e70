// The drive password questions of setup. They concern the current drive: the one whose page was
// opened last.
#pragma once

#include <optional>
#include <string_view>

#include "forms/model/control.h"
#include "platform/variables/drive_security_variable.h"

namespace engine {

// Makes a drive the current one and describes it in `record`. Does nothing for a missing drive.
void RefreshDriveSecurityState(DriveSecurityVariable& record, size_t drive_index);

// Describes the current drive anew in the value cache.
void RefreshDriveSecurityConfig();

// Describes a drive in the stored variable. Gives the id of its name among the driver's strings, or
// 0 for a missing drive.
EFI_STRING_ID UpdateDriveSecurityVariable(size_t drive_index);

// Succeeds when the question's password is installed and, if one is given, is that one.
EFI_STATUS VerifyDrivePassword(const forms::SETUP_CONTROL& question,
                               std::optional<std::u16string_view> password);

// An empty password clears it. EFI_UNSUPPORTED means only that the question is no drive password.
EFI_STATUS SetDrivePassword(const forms::SETUP_CONTROL& question, std::u16string_view password);

}  // namespace engine

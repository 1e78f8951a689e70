// The drives that have a security feature, and the commands that are sent to them.
#pragma once

#include <span>
#include <string_view>

#include "platform/protocols/drive_security.h"

namespace engine {

// Brings the table up to date with the drives that are present. Known drives keep their entries.
std::span<DRIVE_SECURITY_ENTRY> EnumerateSecurityDrives();

// Null for an index beyond the table, which is built first when it is empty.
DRIVE_SECURITY_ENTRY* GetDriveEntry(size_t index);

// 0 when the drive does not answer.
uint16_t ReadSecurityStatus(const DRIVE_SECURITY_ENTRY& drive);

// Drives get their passwords as upper-case ASCII. EFI_ACCESS_DENIED for a wrong one.
EFI_STATUS UnlockDrive(std::u16string_view password, DRIVE_SECURITY_ENTRY& drive,
                       DrivePasswordType type);

// An empty password clears it, with the one that last unlocked the drive.
EFI_STATUS ChangeDrivePassword(DRIVE_SECURITY_ENTRY& drive, std::u16string_view password,
                               DrivePasswordType type);

}  // namespace engine

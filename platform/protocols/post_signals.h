// What the POST and boot phase broadcasts with SignalProtocolGuid as it goes.
#pragma once

#include "platform/base/guid.h"

inline constexpr EFI_GUID POST_CHECKS_SIGNAL = "FEF8E123-4A35-404C-9495-DCCE763711EF"_guid;
inline constexpr EFI_GUID POST_WAIT_START_SIGNAL = "1CBFC9B6-7F1E-4E9E-801F-FBCE4D92A76D"_guid;
inline constexpr EFI_GUID POST_WAIT_END_SIGNAL = "CAD40D6E-C871-4398-910D-2D74EE94711A"_guid;
// Sent twice: before and after the password check.
inline constexpr EFI_GUID SETUP_ENTRY_SIGNAL = "71202EEE-5F53-40D9-AB3D-9E0C26D96657"_guid;
inline constexpr EFI_GUID SETUP_LEFT_SIGNAL = "03CCB061-CDA8-4C45-9609-ECDBCFD9E239"_guid;
inline constexpr EFI_GUID FIRST_BOOT_ATTEMPT_SIGNAL = "C48D651C-9D0E-4CE7-AD39-EDD1AB836B30"_guid;
// No removable medium booted; the built-in shell is next.
inline constexpr EFI_GUID REMOVABLE_BOOT_SIGNAL = "06449BC5-4494-4F8C-8773-1D2464C0E7EC"_guid;

// The variables that the UEFI standard defines.
#pragma once

#include "platform/uefi/variable.h"

inline constexpr EFI_GUID kGlobalVariableGuid = "8BE4DF61-93CA-11D2-AA0D-00E098032B8C"_guid;

inline constexpr VariableId kBootCurrentVariable{u"BootCurrent", kGlobalVariableGuid};
inline constexpr VariableId kBootNextVariable{u"BootNext", kGlobalVariableGuid};
inline constexpr VariableId kBootOptionSupportVariable{u"BootOptionSupport", kGlobalVariableGuid};
inline constexpr VariableId kBootOrderVariable{u"BootOrder", kGlobalVariableGuid};
inline constexpr VariableId kDriverOrderVariable{u"DriverOrder", kGlobalVariableGuid};
inline constexpr VariableId kOsIndicationsVariable{u"OsIndications", kGlobalVariableGuid};
inline constexpr VariableId kOsIndicationsSupportedVariable{u"OsIndicationsSupported",
                                                            kGlobalVariableGuid};
inline constexpr VariableId kPlatformLangVariable{u"PlatformLang", kGlobalVariableGuid};
inline constexpr VariableId kPlatformLangCodesVariable{u"PlatformLangCodes", kGlobalVariableGuid};

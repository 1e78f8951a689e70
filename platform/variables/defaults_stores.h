// The platform's default values: each variable holds a whole store in the NVAR record format.
#pragma once

#include "platform/uefi/variable.h"

inline constexpr EFI_GUID kDefaultsStoreGuid = "4599D26F-1A11-49B8-B91F-858745CFF824"_guid;
inline constexpr VariableId kStdDefaultsVariable{u"StdDefaults", kDefaultsStoreGuid};
inline constexpr VariableId kMfgDefaultsVariable{u"MfgDefaults", kDefaultsStoreGuid};

// The variables of the firmware update.
#pragma once

#include "platform/uefi/variable.h"

// The GUID of the outer capsule in which an update is handed over a reset, when not the usual one.
inline constexpr VariableId kUpdateCapsuleGuidVariable{u"FwUpdCapGuid", "8E99C26B-2C18-44CE-9F89-1D934857CEA2"_guid};

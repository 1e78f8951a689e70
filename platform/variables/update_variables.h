// The variables of the firmware update.
#pragma once

#include "platform/uefi/variable.h"

// The GUID of the outer capsule in which an update is handed over a reset, when not the usual one.
inline constexpr VariableId kUpdateCapsuleGuidVariable{u"FwUpdCapGuid",
                                                       "8E99C26B-2C18-44CE-9F89-1D934857CEA2"_guid};

// Whether the platform starts its network drivers.
inline constexpr VariableId kNetworkStackVariable{u"NetworkStackVar",
                                                  "D1405D16-7AFC-4695-BB12-41459D3695A2"_guid};

// One byte. Any value but 1 sends the update over the internet to the download server.
inline constexpr VariableId kFtmActiveFlagVariable{u"FTMActiveFlag",
                                                   "4034591C-48EA-4CDC-864F-E7CB61CFD0F2"_guid};

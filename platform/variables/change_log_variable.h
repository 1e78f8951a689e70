// The changes that were reviewed before the last save.
#pragma once

#include "platform/uefi/variable.h"

// Terminated UCS-2 lines, one after the other: blocks of a time line and one line for each change.
inline constexpr VariableId kBiosEventLogVariable{u"BiosEventLog",
                                                  "4034591C-48EA-4CDC-864F-E7CB61CFD0F2"_guid};

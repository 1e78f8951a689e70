// The changes that were reviewed before the last save.
#pragma once

#include "platform/uefi/variable.h"

// Terminated UCS-2 lines, one after the other: blocks of a time line and one line for each change.
inline constexpr VariableId kBiosEventLogVariable{u"BiosEventLog",
                                                  "4034591C-48EA-4CDC-864F-E7CB61CFD0F2"_guid};

// The blocks of the last save whose lines for other drivers' settings are still to be read back
// after the restart; boot-service access only, so that an operating system can neither read nor
// forge it.
inline constexpr VariableId kChangeLogToConfirmVariable{
    u"BiosEventLogToConfirm", "4034591C-48EA-4CDC-864F-E7CB61CFD0F2"_guid};

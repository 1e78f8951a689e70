// Reasons for entering setup that come from outside this boot's keyboard.
#pragma once

#include "platform/base/status.h"

namespace engine {

// Tells operating systems that they can ask for setup, and turns such a request into a boot flow.
EFI_STATUS HandleOsIndications();

// The RAID wizard and the internet update go on after the reset that they caused.
void CheckWizardEntryRequest();

// So does the secure erase tool.
void CheckSecureEraseRequest();

// Lets the platform report lost CMOS settings; the user may answer by asking for setup.
void CheckCmosNotice();

}  // namespace engine

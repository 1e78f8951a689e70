// The UEFI form-browser protocol, through which other drivers show their forms and, during a
// callback, reach the browser's copy of their variables.
#pragma once

#include "platform/uefi/protocols/form_browser.h"

namespace forms {

// The interface to install.
EFI_FORM_BROWSER2_PROTOCOL& FormBrowserInterface();

// Uninstalls the first form browser that there is, if any.
void RemoveOtherFormBrowsers();

}  // namespace forms

// Turns a forms package into pages, variables and a formset key of the setup model.
#pragma once

#include <optional>

#include "forms/ifr/forms_package.h"
#include "platform/base/guid.h"
#include "platform/base/status.h"
#include "platform/uefi/types.h"

namespace forms {

// How the top page of another driver's formset is offered to the user.
struct TopPagePolicy {
  // During SendForm it is a page of the top menu; otherwise it goes below the list of formsets.
  bool for_send_form = false;
  // SendForm's caller wants only this formset listed.
  std::optional<EFI_GUID> wanted_formset;
};

// Whether the setup data holds pages of that formset.
bool IsCompiledFormset(const EFI_GUID& guid);

// Appends the formset's pages. A form takes the place of a page of this handle that has its id and
// is marked as removed.
//
// EFI_ABORTED says that the formset is not for the list of formsets: either it is not meant for the
// platform setup, and nothing was added, or it is the driver-health formset.
EFI_STATUS ParseFormset(const FormsPackage& package, EFI_HII_HANDLE handle,
                        const TopPagePolicy& policy);

}  // namespace forms

// The formsets that were installed when the pages were bound, or have been added since.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "forms/ifr/forms_package.h"
#include "platform/base/result.h"
#include "platform/uefi/types.h"

namespace forms {

struct InstalledFormset {
  EFI_HII_HANDLE handle = nullptr;
  FormsPackage package;
  bool parsed = false;   // It has been bound to compiled pages, parsed, or turned down.
  bool dynamic = false;  // It counts in "DynamicPageCount".
};

// In the HII database's order; empty while nothing is bound.
using FORMSET_TABLE = std::vector<InstalledFormset>;
FORMSET_TABLE& FormsetTable();

InstalledFormset* FindFormset(EFI_HII_HANDLE handle);

struct FormsetTexts {
  uint16_t title = 0;
  uint16_t help = 0;
};
// The string ids of the handle's FORM_SET.
Result<FormsetTexts> GetHandleClass(EFI_HII_HANDLE handle);

// Parses the row's package, and notes in the row what came of it.
EFI_STATUS ParseInstalledFormset(InstalledFormset& formset);

// While SendForm runs the setup, only the forms of its caller's handles are bound.
struct SendFormRequest {
  std::vector<EFI_HII_HANDLE> handles;
  std::optional<EFI_GUID> formset;
};
std::optional<SendFormRequest>& ActiveSendForm();

// The number of other drivers' formsets that have pages.
uint64_t DynamicPageCount();
// Stores it in the variable of that name, which the board's forms test, and in the value cache.
void PublishDynamicPageCount();

}  // namespace forms

// Questions to the HII database about installed package lists.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "forms/ifr/forms_package.h"
#include "platform/base/result.h"
#include "platform/uefi/types.h"

namespace forms {

Result<std::vector<EFI_HII_HANDLE>> ListHiiHandles();

// A copy of the handle's first forms package; none when there is none or it is malformed.
std::optional<FormsPackage> ExportFormPackage(EFI_HII_HANDLE handle);

// The `index`-th package list that offers a page to the setup's tools; null when there are fewer.
EFI_HII_HANDLE FindHiiHandleByPackageGuid(size_t index);

// The text form of the device path of the driver that registered the package list.
Result<std::u16string> GetHandleDevicePathText(EFI_HII_HANDLE handle);

}  // namespace forms

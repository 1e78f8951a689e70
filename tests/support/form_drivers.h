// Drivers of the tests' own that answer for a formset, as another vendor's driver would.
#pragma once

#include "platform/base/bytes.h"
#include "platform/base/guid.h"
#include "platform/base/status.h"
#include "platform/uefi/protocols/hii_config_access.h"

namespace fake {

// Installs the configuration access and a device path of one vendor node of `path_guid`, by which
// the routing finds the driver, and then the forms on the same handle. `access` must stay.
EFI_STATUS InstallFormsDriver(EFI_HII_CONFIG_ACCESS_PROTOCOL& access, const EFI_GUID& path_guid,
                              ByteSpan package_list);

// ExtractConfig and RouteConfig of a store that the driver keeps as plain bytes.
EFI_STATUS AnswerFromStore(ByteSpan store, const char16_t* request, const char16_t** progress,
                           char16_t** results);
EFI_STATUS TakeIntoStore(MutableByteSpan store, const char16_t* configuration,
                         const char16_t** progress);

}  // namespace fake

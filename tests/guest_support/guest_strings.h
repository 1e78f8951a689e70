// The driver's texts, for a guest program that runs while the driver is loaded.
#pragma once

#include "platform/hii/strings.h"
#include "platform/uefi/protocols/hii_database.h"
#include "resources/string_package.h"

inline EFI_STATUS RegisterGuestStrings(EFI_HANDLE image) {
  // The database refuses a second list with the driver's GUID, which is the list's first field.
  Bytes strings = ToVector(resources::StringPackageList());
  ++strings[0];
  const auto package =
      InstalledProtocol::Install(image, EFI_HII_PACKAGE_LIST_HEADER::kGuid, strings.data());
  return RegisterEngineStrings(image);
}

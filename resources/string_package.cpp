#include "resources/string_package.h"

#include "platform/uefi/protocols/hii_database.h"

namespace resources {

Result<InstalledProtocol> PublishStringPackage(EFI_HANDLE image) {
  return InstalledProtocol::Install(image, EFI_HII_PACKAGE_LIST_HEADER::kGuid,
                                    StringPackageList().data());
}

}  // namespace resources

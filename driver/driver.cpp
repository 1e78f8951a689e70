#include "driver/driver.h"

#include "platform/hii/strings.h"
#include "resources/string_package.h"

namespace driver {

EFI_STATUS Main(EFI_HANDLE image) {
  SetDriverImage(image);
  Instance<InstalledProtocol>() = resources::PublishStringPackage(image).ValueOr({});
  return RegisterEngineStrings(image);
}

}  // namespace driver

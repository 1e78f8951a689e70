#include "driver/driver.h"

#include "driver/screens.h"
#include "engine/startup/engine_entry.h"
#include "engine/startup/hosts.h"
#include "gui/setup/dialogs/service_dialogs.h"
#include "gui/setup/session/front_ends.h"
#include "platform/base/instance.h"
#include "platform/uefi/tables.h"
#include "resources/string_package.h"

namespace driver {
namespace {

struct Driver {
  InstalledProtocol string_package;
};

void ConnectFolders() {
  forms::ConnectHost(engine::FormsHost());
  textui::ConnectHost(engine::TextUiHost());
  setup::ConnectGraphicalSetup();
  engine::ConnectServiceFrontEnd(&setup::ServiceDialogs());
  RegisterScreens();
}

}  // namespace

EFI_STATUS Main(EFI_HANDLE image) {
  SetDriverImage(image);
  ConnectFolders();
  InstalledProtocol string_package = resources::PublishStringPackage(image).ValueOr({});
  RETURN_IF_FAILED(engine::EngineEntry());
  Instance<Driver>().string_package = std::move(string_package);
  return EFI_SUCCESS;
}

}  // namespace driver

#include "engine/startup/engine_entry.h"

#include "engine/hooks/hook_table.h"
#include "engine/post/boot_logo_table.h"
#include "engine/post/console_tracking.h"
#include "engine/post/post_screen_services.h"
#include "engine/run_state.h"
#include "engine/startup/setup_cleanup.h"
#include "forms/browser/form_browser.h"
#include "forms/model/setup_model.h"
#include "forms/values/value_cache.h"
#include "platform/base/instance.h"
#include "platform/hii/hii_protocols.h"
#include "platform/hii/strings.h"
#include "platform/protocols/boot_logo_invalidate.h"
#include "platform/uefi/protocol.h"
#include "resources/strings/post.h"
#include "textui/screen/text_screen.h"

namespace engine {
namespace {

EFI_STATUS EFIAPI InvalidateBootLogoService() {
  InvalidateBootLogo();
  return EFI_SUCCESS;
}

constexpr BOOT_LOGO_INVALIDATE_PROTOCOL kBootLogoInvalidate{InvalidateBootLogoService};

struct InstalledProtocols {
  InstalledProtocol post_screen_services;
  InstalledProtocol form_browser;
  InstalledProtocol boot_logo_invalidate;
};

// Everything that can fail the load. The one step that others can see comes last, so a failure
// leaves nothing to take back.
EFI_STATUS Prepare() {
  RETURN_IF_FAILED(LocateHiiProtocols());
  RETURN_IF_FAILED(textui::AllocateTextScreens());
  if (const EFI_STATUS status = forms::LoadSetupData(DriverImage()); Failed(status)) {
    SetupCleanup();
    return status;
  }
  forms::ScreenTexts() = {.title = str::SetupTitle, .version_line = str::VersionLine};
  RETURN_IF_FAILED(forms::LoadValueCache());
  return RegisterConsoleNotifications();
}

// Without the POST screen services the other form browser stays, and the load still succeeds.
void InstallProtocols() {
  auto services = InstalledProtocol::Install(nullptr, &PostScreenServices());
  if (!services) return;
  const EFI_HANDLE handle = services->Handle();
  InstalledProtocols& installed = Instance<InstalledProtocols>();
  installed.post_screen_services = std::move(*services);
  forms::RemoveOtherFormBrowsers();
  installed.form_browser =
      InstalledProtocol::Install(handle, &forms::FormBrowserInterface()).ValueOr({});
  installed.boot_logo_invalidate =
      InstalledProtocol::Install(handle, &kBootLogoInvalidate).ValueOr({});
}

}  // namespace

EFI_STATUS EngineEntry() {
  // The engine can do without its texts.
  RegisterEngineStrings(DriverImage());
  if (const EFI_STATUS status = Prepare(); Failed(status)) {
    UnregisterEngineStrings();
    return status;
  }
  RunHook(HOOK_ENGINE_LOADED);
  SetEngineState(ENGINE_STATE_LOADED);
  InstallProtocols();
  CheckConsoles();
  return EFI_SUCCESS;
}

}  // namespace engine

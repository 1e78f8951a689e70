// The gallery of widgets under the real keyboard and tablet.

#include "board/qemu/serial_log.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/desktop.h"
#include "gui/toolkit/text/font_table.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/protocol.h"
#include "tests/gallery/gallery.h"
#include "tests/guest_support/guest_strings.h"

EFI_STATUS ImageMain(EFI_HANDLE image) {
  using namespace toolkit;
  auto* output = LocateProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>();
  auto* pointer = LocateProtocol<PointerDeviceProtocol>();
  CDesktop& desktop = CDesktop::GetInstance();
  RETURN_IF_FAILED(RegisterGuestStrings(image));
  FontTable::GetInstance().LoadFonts();
  // Both protocols are checked here, before the pointer is first used below.
  if (!output || !pointer || Failed(desktop.Open(*output))) return EFI_UNSUPPORTED;

  // The pointer's area is the size of the screen, so the desktop has to be open by now.
  pointer->SetArea(0, 0, desktop.GetScreenWidth(), desktop.GetScreenHeight());
  pointer->Attach(PointerDeviceProtocol::kAttachModeSetup);
  pointer->SetReporting(PointerDeviceProtocol::kReportingOn);
  CApplication::GetInstance().SetPointerProtocol(pointer);

  // The returned tree is held in a local so that it lives until the main loop has ended. Without
  // the variable it would be destroyed before Run starts.
  const setup::PageTree page = gallery::ShowGallery();
  CApplication::GetInstance().Run();
  board::LogLine("gallery closed");
  return EFI_SUCCESS;
}

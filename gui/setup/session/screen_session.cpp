#include "gui/setup/session/screen_session.h"

#include "engine/post/post_screen_services.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/dialogs/post_dialogs.h"
#include "gui/setup/pages/item_table.h"
#include "gui/setup/pages/styles.h"
#include "gui/setup/session/entry_steps.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/images/image_cache.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/desktop.h"
#include "gui/toolkit/text/font_table.h"
#include "platform/base/scope_exit.h"
#include "platform/protocols/image_source.h"
#include "platform/uefi/protocol.h"

namespace setup {
namespace {

using toolkit::CApplication;
using toolkit::CDesktop;

constexpr LayoutRow kBlack[] = {{PropBackColor, theme::kBackdrop}};
constexpr ItemRow kBlankPage[] = {{.widget = Widget::kPage, .box = kFullScreen, .style = kBlack}};

struct BlankPage {
  PageTree tree = BuildPageTree(kBlankPage);
};

// The progress bar of POST would draw over the pages.
EFI_STATUS EFIAPI IgnoreProgressBar(uint64_t /*x*/, uint64_t /*y*/, uint64_t /*width*/,
                                    uint64_t /*height*/, uint64_t /*steps*/) {
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI IgnoreProgressStep() { return EFI_SUCCESS; }

POST_SCREEN_SERVICES_PROTOCOL WithGraphicalDialogs(POST_SCREEN_SERVICES_PROTOCOL services) {
  services.ShowPostMenu = GuiPostMenu;
  services.ShowMessageBox = GuiMessageBoxStrings;
  services.BeginProgressBar = IgnoreProgressBar;
  services.AdvanceProgressBar = IgnoreProgressStep;
  services.ShowProgressPopup = GuiProgressPopup;
  return services;
}

void AttachPointer(PointerDeviceProtocol& pointer) {
  const CDesktop& desktop = CDesktop::GetInstance();
  pointer.SetArea(0, 0, desktop.GetScreenWidth(), desktop.GetScreenHeight());
  pointer.Attach(PointerDeviceProtocol::kAttachModeSetup);
  pointer.SetReporting(PointerDeviceProtocol::kReportingOn);
  CApplication::GetInstance().SetPointerProtocol(&pointer);
}

void BlankScreen(EFI_GRAPHICS_OUTPUT_PROTOCOL& output) {
  EFI_GRAPHICS_OUTPUT_BLT_PIXEL black{};
  output.Blt(&output, &black, EfiBltVideoFill, 0, 0, 0, 0, output.Mode->Info->HorizontalResolution,
             output.Mode->Info->VerticalResolution, 0);
}

void ReleaseGraphicalResources() {
  // While the application is quitting, a field that loses the focus keeps its entry to itself.
  CApplication::GetInstance().Quit();
  CApplication::ClearFocusChains();
  ReleaseSessionState();
  CDesktop::GetInstance().Close();
  DestroyInstance<CApplication>();
  DestroyInstance<toolkit::CImageCache>();
  toolkit::FontTable::GetInstance().ReleaseFonts();
}

}  // namespace

EFI_STATUS RunScreenSession(EFI_GRAPHICS_OUTPUT_PROTOCOL& output, PointerDeviceProtocol& pointer,
                            EFI_STATUS (*run)()) {
  auto* const images = LocateProtocol<ImageSourceProtocol>();
  if (images) images->OpenPackage(&kGuiResourcePackage);
  const ScopeExit close{[&] {
    ReleaseGraphicalResources();
    if (images) images->ClosePackage(&kGuiResourcePackage);
    BlankScreen(output);
  }};

  RETURN_IF_FAILED(CDesktop::GetInstance().Open(output));
  AttachPointer(pointer);
  toolkit::FontTable::GetInstance().LoadFonts();
  POST_SCREEN_SERVICES_PROTOCOL& services = engine::PostScreenServices();
  const ScopedValue graphical_dialogs{services, WithGraphicalDialogs(services)};

  ShowPage(SessionState<BlankPage>().tree.get());
  RunEntrySteps(EntryStage::kSessionStart);
  return run();
}

}  // namespace setup

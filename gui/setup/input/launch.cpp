#include "gui/setup/input/launch.h"

#include "engine/post/graphics_screen.h"
#include "engine/run_state.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/compositor.h"
#include "platform/base/instance.h"
#include "platform/protocols/pointer_device.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/screen_watch.h"
#include "platform/uefi/tables.h"

namespace setup {
namespace {

struct LentScreen {
  uint64_t drawn_over = 0;
};

void ReclaimScreen(bool lost) {
  // A text console erases its cursor by drawing, so that comes before the picture.
  if (auto* console = SystemTable().ConOut) console->EnableCursor(console, false);
  toolkit::CCompositor& compositor = toolkit::CCompositor::GetInstance();
  const gfx::Rect ours = compositor.GetRootBounds();
  if (ours.IsEmpty()) return;
  const engine::Resolution wanted{ours.Width(), ours.Height()};
  if (engine::GetScreenResolution() != wanted) {
    engine::SetClosestGraphicsMode(wanted);
    lost = true;
  }
  if (!lost) return;
  toolkit::CApplication::GetInstance().ForgetPointerInput();
  // The back buffer still holds the picture, so no other copy of the screen is needed.
  compositor.InvalidateScreen();
}

}  // namespace

EFI_STATUS LaunchFromSetup(const std::function<EFI_STATUS()>& launch) {
  if (engine::NoBootAttempt()) return EFI_ACCESS_DENIED;

  const engine::EngineState state = engine::GetEngineState();
  PointerDeviceProtocol* const pointer = toolkit::CApplication::GetInstance().GetPointerProtocol();
  // Setup's mode comes back with the screen.
  return LendScreen([&] {
    if (pointer != nullptr) {
      pointer->Suspend();
      pointer->Detach();
    }
    const EFI_STATUS status = launch();
    if (pointer != nullptr) {
      pointer->Attach(PointerDeviceProtocol::kAttachModeSetup);
      pointer->Resume();
    }
    engine::SetEngineState(state);
    return status;
  });
}

EFI_STATUS LendScreen(const std::function<EFI_STATUS()>& code) {
  bool lost = false;
  EFI_STATUS status = EFI_SUCCESS;
  {
    const ScreenWatch watch;
    status = code();
    lost = watch.SawDrawing();
  }
  if (lost) ++Instance<LentScreen>().drawn_over;
  ReclaimScreen(lost);
  // Its popups read their own keys; those typed after it returned are setup's, however close.
  toolkit::CApplication::GetInstance().KeepQueuedKeys();
  return status;
}

uint64_t ScreenDrawnOverCount() { return Instance<LentScreen>().drawn_over; }

}  // namespace setup

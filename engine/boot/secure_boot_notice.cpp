#include "engine/boot/secure_boot_notice.h"

#include "engine/post/boot_logo_table.h"
#include "engine/post/post_screen_services.h"
#include "engine/run_state.h"
#include "platform/hii/text_metrics.h"
#include "resources/strings/boot.h"
#include "resources/strings/common.h"
#include "textui/screen/text_mode.h"
#include "textui/screen/text_screen.h"

namespace engine {
namespace {

constexpr uint32_t kAlarmColors = 5;

void ShowViolation() {
  textui::SetTextModeToScreenSize();
  textui::ClearScreenAndConsole();
  const uint16_t button = str::Ok;
  uint8_t choice = 0;
  PostScreenServices().ShowMessageBoxEx(GetConsoleString(str::SecureBootViolation).c_str(),
                                        GetConsoleString(str::SecureBootViolationText).c_str(),
                                        /*legend=*/nullptr, kAlarmColors, kBoxOptions, &button, 1,
                                        /*keys=*/nullptr, 0, &choice, /*key=*/nullptr);
}

}  // namespace

void ReportEfiBootFailure(EFI_STATUS status) {
  if (status != EFI_SECURITY_VIOLATION && status != EFI_ACCESS_DENIED) return;
  const EngineState previous = GetEngineState();
  SetEngineState(ENGINE_STATE_IN_SETUP);
  ShowViolation();
  SetEngineState(previous);
  InvalidateBootLogo();
}

void ReportLegacyBootFailure(EFI_STATUS status) {
  if (status == EFI_SECURITY_VIOLATION) ShowViolation();
}

}  // namespace engine

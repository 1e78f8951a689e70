#include "engine/boot/shell_watch.h"

#include <vector>

#include "engine/post/boot_logo_table.h"
#include "engine/post/graphics_screen.h"
#include "platform/base/instance.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocols/simple_text_output.h"

namespace engine {
namespace {

// What the first and the second generation of the shell install.
constexpr EFI_GUID kShellProtocols[] = {"47C7B223-C42A-11D2-8E57-00A0C969723B"_guid,
                                        "6302D008-7F9B-4F30-87AC-60C9FEF5DA4E"_guid};
constexpr size_t kShellTextMode = 3;

struct ShellWatch {
  std::vector<Event> events;
};

void OnShellStarted() {
  StopWatchingForShell();
  InvalidateBootLogo();
  ClearGraphicsScreen();
  if (auto* console = SystemTable().ConOut) {
    console->ClearScreen(console);
    console->EnableCursor(console, true);
    console->SetMode(console, kShellTextMode);
  }
}

}  // namespace

void WatchForShell() {
  StopWatchingForShell();
  for (const EFI_GUID& protocol : kShellProtocols) {
    if (Result<Event> event = Event::OnProtocolInstalled(protocol, TPL_CALLBACK, OnShellStarted)) {
      Instance<ShellWatch>().events.push_back(std::move(*event));
    }
  }
}

void StopWatchingForShell() { Instance<ShellWatch>().events.clear(); }

}  // namespace engine

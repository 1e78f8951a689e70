#include "engine/post/console_tracking.h"

#include <vector>

#include "engine/post/graphics_screen.h"
#include "engine/post/post_screen.h"
#include "engine/run_state.h"
#include "platform/base/instance.h"
#include "platform/protocols/pointer_device.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/simple_text_input.h"
#include "platform/uefi/protocols/simple_text_output.h"

namespace engine {
namespace {

constexpr EFI_GUID kConsoleNotifyTable[] = {
    EFI_GRAPHICS_OUTPUT_PROTOCOL::kGuid,   EFI_CONSOLE_CONTROL_PROTOCOL::kGuid,
    EFI_SIMPLE_TEXT_INPUT_PROTOCOL::kGuid, EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL::kGuid,
    PointerDeviceProtocol::kGuid,
};

struct ConsoleTracking {
  std::vector<Event> notifications;
  bool input_seen = false;
};

// Some console splitters put both directions on their output handle.
void AdoptConsoleInput() {
  EFI_SYSTEM_TABLE& system = SystemTable();
  if (system.ConIn == nullptr || std::exchange(Instance<ConsoleTracking>().input_seen, true))
    return;
  if (!HandleHasProtocol(system.ConsoleOutHandle, EFI_SIMPLE_TEXT_INPUT_PROTOCOL::kGuid)) return;
  system.ConsoleInHandle = system.ConsoleOutHandle;
  UpdateTableChecksum(system.Hdr);
}

void OnConsoleProtocol() {
  // A display can be replaced at any time, also while setup runs.
  PickGraphicsOutput();
  if (GetEngineState() >= ENGINE_STATE_ENTERING_SETUP) return;

  AdoptConsoleInput();
  const bool can_draw = GraphicsOutput() != nullptr && PostConsoleControl() != nullptr &&
                        IsProtocolInstalled(EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL::kGuid);
  if (!can_draw) return;
  InitPostScreen();
  if (SystemTable().ConIn != nullptr) ShowPostLogo();
}

void SetConsoleMode(EFI_CONSOLE_CONTROL_SCREEN_MODE mode) {
  if (auto* control = PostConsoleControl()) control->SetMode(control, mode);
}

}  // namespace

EFI_STATUS RegisterConsoleNotifications() {
  std::vector<Event> notifications;
  for (const EFI_GUID& protocol : kConsoleNotifyTable) {
    auto event = Event::OnProtocolInstalled(protocol, TPL_CALLBACK, OnConsoleProtocol);
    if (!event) return event.Status();
    notifications.push_back(std::move(*event));
  }
  Instance<ConsoleTracking>().notifications = std::move(notifications);
  return EFI_SUCCESS;
}

void CheckConsoles() {
  const RaisedTpl as_in_a_notification{TPL_CALLBACK};
  OnConsoleProtocol();
}

EFI_CONSOLE_CONTROL_PROTOCOL* PostConsoleControl() {
  return LocateProtocol<EFI_CONSOLE_CONTROL_PROTOCOL>();
}

void SwitchConsoleToText() { SetConsoleMode(EfiConsoleControlScreenText); }

void SwitchConsoleToGraphics() { SetConsoleMode(EfiConsoleControlScreenGraphics); }

}  // namespace engine

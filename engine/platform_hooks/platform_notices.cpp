#include "engine/platform_hooks/platform_notices.h"

#include "platform/base/instance.h"
#include "platform/protocols/efi_boot_listener.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/simple_text_input.h"
#include "platform/variables/platform_variables.h"

namespace engine {
namespace {

constexpr EFI_GUID kConsoleInputReadyGroup = "1BB13967-8B24-411B-9828-18D285A9CC4D"_guid;
constexpr uint32_t kBbsPopupMark = 0x55AA55AA;

struct ConsoleInputWatch {
  Event arrival;
};

}  // namespace

void SignalConsoleInputReady() {
  Event& arrival = Instance<ConsoleInputWatch>().arrival;
  if (SystemTable().ConIn) {
    arrival.Close();
    SignalEventGroup(kConsoleInputReadyGroup);
  } else if (!arrival) {
    arrival = Event::OnProtocolInstalled(EFI_SIMPLE_TEXT_INPUT_PROTOCOL::kGuid, TPL_CALLBACK,
                                         SignalConsoleInputReady)
                  .ValueOr({});
  }
}

void NotifyBeforeEfiBoot() {
  if (auto* listener = LocateProtocol<EFI_BOOT_LISTENER_PROTOCOL>()) listener->BeforeBoot();
}

void NotifyAfterEfiBoot() {
  if (auto* listener = LocateProtocol<EFI_BOOT_LISTENER_PROTOCOL>()) listener->AfterBoot();
}

void CountSettingsUpdate() {
  const uint32_t count = ReadVariable<uint32_t>(kUpdateCountVariable).ValueOr(0) + 1;
  WriteVariable(kUpdateCountVariable, kStoredRuntime, BytesOf(count));
}

void MarkBbsPopupCalled() {
  WriteVariable(kBbsPopupCalledVariable, kVolatile, BytesOf(kBbsPopupMark));
}

void DeleteLastBoot() { DeleteVariable(kLastBootVariable); }

}  // namespace engine

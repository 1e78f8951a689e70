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

// A console driver may install its input protocol some time before it puts it into the system
// table.
constexpr uint64_t kConsoleInputCheckMs = 10;

struct ConsoleInputWatch {
  Event arrival;
  Event check;
  bool signalled = false;
};

// Until the system table has the console, it is looked at again and again.
void OnConsoleInputArrival() {
  SignalConsoleInputReady();
  auto& watch = Instance<ConsoleInputWatch>();
  if (watch.signalled || watch.check) return;
  watch.check = Event::Create(TPL_CALLBACK, SignalConsoleInputReady).ValueOr({});
  watch.check.SignalEveryMs(kConsoleInputCheckMs);
}

}  // namespace

void SignalConsoleInputReady() {
  auto& watch = Instance<ConsoleInputWatch>();
  if (watch.signalled) return;
  if (SystemTable().ConIn) {
    watch.signalled = true;
    watch.arrival.Close();
    watch.check.Close();
    SignalEventGroup(kConsoleInputReadyGroup);
  } else if (!watch.arrival) {
    watch.arrival = Event::OnProtocolInstalled(EFI_SIMPLE_TEXT_INPUT_PROTOCOL::kGuid, TPL_CALLBACK,
                                               OnConsoleInputArrival)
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

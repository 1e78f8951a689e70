#include "board/qemu/debug_log.h"

#include "board/qemu/serial_log.h"
#include "board/qemu/trace.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/status_code.h"

namespace board {
namespace {

constexpr uint32_t kCodeTypeMask = 0xFF;

struct Listener {
  EFI_STATUS_CODE_PROTOCOL original{};
  Event boot_services_ending;
};

EFI_STATUS EFIAPI Listen(uint32_t type, uint32_t value, uint32_t instance, const EFI_GUID* caller,
                         const EFI_STATUS_CODE_DATA* data) {
  using Record = EFI_STATUS_CODE_STRING_DATA;
  // The board's progress display: a script on the host sees how far a driver has come.
  if ((type & kCodeTypeMask) == EFI_PROGRESS_CODE) Trace(FormatAscii("progress-%08x", value));
  if (type != EFI_DEBUG_CODE || !data || data->Type != Record::kType) {
    return Instance<Listener>().original.ReportStatusCode(type, value, instance, caller, data);
  }
  if (const auto& record = *reinterpret_cast<const Record*>(data);
      record.StringType == Record::kAscii) {
    for (const std::string_view line : Split(ViewOf(record.String), "\n")) {
      if (!line.empty()) LogLine("%a", line);
    }
  }
  return EFI_SUCCESS;
}

}  // namespace

void StartDebugLog() {
  auto* protocol = LocateProtocol<EFI_STATUS_CODE_PROTOCOL>();
  if (!protocol) return;
  // The protocol outlives the boot services, and this program does not.
  auto ending = Event::InGroup(kExitBootServicesEventGroup, TPL_NOTIFY,
                               [protocol] { *protocol = Instance<Listener>().original; });
  if (!ending) return;
  Instance<Listener>() = {*protocol, *std::move(ending)};
  protocol->ReportStatusCode = Listen;
}

}  // namespace board

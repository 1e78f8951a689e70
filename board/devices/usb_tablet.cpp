/*
 * Listens to a USB tablet through an asynchronous interrupt transfer and queues its reports in a
 * ring. OnTransfer() adds from a notification while Take() and Flush() are called from ordinary
 * code, so those two raise the TPL to keep the ring and its counters consistent.
 */
#include "board/devices/usb_tablet.h"

#include "platform/base/bytes.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"

namespace board {
namespace {

constexpr uint8_t kHumanInterfaceClass = 3;
constexpr uint8_t kNoBootProtocol = 0;  // Keyboards and mice have one.
constexpr size_t kPollIntervalMs = 1;

bool IsTablet(EFI_USB_IO_PROTOCOL& usb) {
  EFI_USB_INTERFACE_DESCRIPTOR interface{};
  return Succeeded(usb.UsbGetInterfaceDescriptor(&usb, &interface)) &&
         interface.InterfaceClass == kHumanInterfaceClass &&
         interface.InterfaceProtocol == kNoBootProtocol;
}

}  // namespace

void UsbTablet::Connect() {
  for (const EFI_HANDLE handle : LocateHandles<EFI_USB_IO_PROTOCOL>()) {
    auto& usb = *HandleProtocol<EFI_USB_IO_PROTOCOL>(handle);
    EFI_USB_ENDPOINT_DESCRIPTOR endpoint{};
    if (!IsTablet(usb) || Failed(usb.UsbGetEndpointDescriptor(&usb, 0, &endpoint))) continue;
    // The transfer holds `this`, so the object must stay at its address while reports arrive.
    const EFI_STATUS status =
        usb.UsbAsyncInterruptTransfer(&usb, endpoint.EndpointAddress, true, kPollIntervalMs,
                                      sizeof(TabletReport), OnTransfer, this);
    // If the transfer can't start, the loop tries the next interface.
    if (Succeeded(status)) return;
  }
}

std::optional<TabletReport> UsbTablet::Take() {
  const RaisedTpl without_transfers{TPL_NOTIFY};
  if (count_ == 0) return std::nullopt;
  const TabletReport report = ring_[first_];
  first_ = (first_ + 1) % ring_.size();
  --count_;
  return report;
}

TabletReport UsbTablet::Flush() {
  const RaisedTpl without_transfers{TPL_NOTIFY};
  count_ = 0;
  return {.x = latest_.x, .y = latest_.y};
}

EFI_STATUS EFIAPI UsbTablet::OnTransfer(void* data, size_t size, void* tablet, uint32_t result) {
  if (result != EFI_USB_NOERROR || size < sizeof(TabletReport)) return EFI_DEVICE_ERROR;
  static_cast<UsbTablet*>(tablet)->Add(FromBytes<TabletReport>(BytesAt(data, size)));
  return EFI_SUCCESS;
}

void UsbTablet::Add(const TabletReport& report) {
  const bool is_move = report.buttons == latest_.buttons && report.wheel == 0;
  // A move overwrites a queued move. The count_ check matters after Take() has emptied the ring,
  // when latest_was_move_ may still be true but there is no entry to replace.
  const bool replaces_last = (is_move && latest_was_move_ && count_ != 0) || count_ == ring_.size();
  if (!replaces_last) ++count_;
  // With first_ at 62 and count_ now 3, the report goes to slot 64 % 64 = 0.
  ring_[(first_ + count_ - 1) % ring_.size()] = report;
  latest_ = report;
  latest_was_move_ = is_move;
}

}  // namespace board

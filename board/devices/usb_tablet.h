// A USB tablet of the kind that QEMU has, as a queue of its reports.
#pragma once

#include <array>
#include <optional>

#include "platform/uefi/protocols/usb_io.h"

namespace board {

struct [[gnu::packed]] TabletReport {
  static constexpr uint8_t kLeft = 1, kRight = 2, kMiddle = 4;
  static constexpr int32_t kAxisRange = 0x8000;

  uint8_t buttons = 0;
  uint16_t x = kAxisRange / 2;
  uint16_t y = kAxisRange / 2;
  int8_t wheel = 0;  // Notches away from the user.
};
static_assert(sizeof(TabletReport) == 6);

class UsbTablet {
 public:
  // Starts listening to the first tablet, if there is one.
  void Connect();

  // Every press, release and notch is kept however seldom this is called; a run of plain moves
  // shrinks to its last.
  std::optional<TabletReport> Take();

  // Forgets what is queued, and gives the place of the latest report with nothing pressed.
  TabletReport Flush();

 private:
  static EFI_STATUS EFIAPI OnTransfer(void* data, size_t size, void* tablet, uint32_t result);
  void Add(const TabletReport& report);

  // Fixed, because it is filled from a timer notification.
  std::array<TabletReport, 64> ring_;
  size_t first_ = 0;
  size_t count_ = 0;
  TabletReport latest_;
  bool latest_was_move_ = false;
};

}  // namespace board

#include "board/devices/pointer.h"

#include <algorithm>
#include <cstdlib>

#include "board/devices/usb_tablet.h"
#include "board/image.h"
#include "platform/base/instance.h"
#include "platform/protocols/pointer_device.h"

namespace board {
namespace {

// Any reported move cancels a click, and no hand holds perfectly still.
constexpr int32_t kDeadZonePixels = 4;

struct Axis {
  int32_t Pixel(int32_t value) const {
    const int64_t along = std::min(value, TabletReport::kAxisRange - 1);
    return start + static_cast<int32_t>(along * length / TabletReport::kAxisRange);
  }

  int32_t start = 0;
  int32_t length = 0;
};

class Pointer {
 public:
  void Connect() { tablet_.Connect(); }

  void SetArea(Axis horizontal, Axis vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
  }

  // What was clicked while nobody listened must not reach the next screen.
  void ForgetPast() {
    report_ = tablet_.Flush();
    in_notch_ = false;
  }

  void Update() {
    // The caller sees only changes of the code, so a neutral one parts each notch from the next.
    if (in_notch_) {
      in_notch_ = false;
      report_.wheel += report_.wheel > 0 ? -1 : 1;
      return;
    }
    if (report_.wheel == 0) {
      if (const auto next = tablet_.Take()) Adopt(*next);
    }
    in_notch_ = report_.wheel != 0;
  }

  int32_t X() const { return horizontal_.Pixel(report_.x); }
  int32_t Y() const { return vertical_.Pixel(report_.y); }
  bool IsPressed() const { return report_.buttons != 0; }

  PointerStateCode Code() const {
    using enum PointerStateCode;
    if (!reporting_) return kNeutral;
    if (in_notch_) return report_.wheel > 0 ? kWheelUp : kWheelDown;
    if (report_.buttons & TabletReport::kLeft) return kLeftButton;
    if (report_.buttons & TabletReport::kRight) return kRightButton;
    return report_.buttons & TabletReport::kMiddle ? kThirdButton : kNeutral;
  }

  void SetReporting(bool reporting) { reporting_ = reporting; }

 private:
  void Adopt(TabletReport next) {
    const bool is_near = std::abs(horizontal_.Pixel(next.x) - X()) <= kDeadZonePixels &&
                         std::abs(vertical_.Pixel(next.y) - Y()) <= kDeadZonePixels;
    dragging_ = IsPressed() && (dragging_ || !is_near);
    if (IsPressed() && !dragging_) {
      next.x = report_.x;
      next.y = report_.y;
    }
    report_ = next;
  }

  UsbTablet tablet_;
  Axis horizontal_;
  Axis vertical_;
  TabletReport report_;  // Its wheel counts the notches that are still to be told.
  bool in_notch_ = false;
  bool dragging_ = false;
  bool reporting_ = true;
};

EFI_STATUS EFIAPI ForgetPast() {
  Instance<Pointer>().ForgetPast();
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI Attach(uint32_t) { return ForgetPast(); }

EFI_STATUS EFIAPI Update() {
  Instance<Pointer>().Update();
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI SetArea(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (left < 0 || top < 0 || right <= left || bottom <= top) return EFI_INVALID_PARAMETER;
  Instance<Pointer>().SetArea({left, right - left}, {top, bottom - top});
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI GetPosition(int32_t* x, int32_t* y, int32_t* z) {
  if (!x || !y) return EFI_INVALID_PARAMETER;
  *x = Instance<Pointer>().X();
  *y = Instance<Pointer>().Y();
  if (z) *z = 0;
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI GetStateCode(PointerStateCode* code) {
  if (!code) return EFI_INVALID_PARAMETER;
  *code = Instance<Pointer>().Code();
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI SetReporting(uint32_t mode) {
  Instance<Pointer>().SetReporting(mode != PointerDeviceProtocol::kReportingOff);
  return EFI_SUCCESS;
}

bool EFIAPI IsBusy() { return Instance<Pointer>().IsPressed(); }

// A driver that drew the cursor itself would do so here; the setup draws its own.
EFI_STATUS EFIAPI EndTurn(void*) { return EFI_SUCCESS; }

// Writable, so that an observer can step in front of an operation.
struct PointerInterface {
  PointerDeviceProtocol protocol{
      .Detach = ForgetPast,
      .Update = Update,
      .SetArea = SetArea,
      .Resume = ForgetPast,
      .Suspend = ForgetPast,
      .GetPosition = GetPosition,
      .Attach = Attach,
      .GetStateCode = GetStateCode,
      .Stop = ForgetPast,
      .SetReporting = SetReporting,
      .IsBusy = IsBusy,
      .EndTurn = EndTurn,
  };
};

}  // namespace

EFI_STATUS InstallPointer() {
  Instance<Pointer>().Connect();
  return Publish(Instance<PointerInterface>().protocol);
}

}  // namespace board

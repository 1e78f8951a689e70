// Reads the platform's pointer driver and reports what changed.

#pragma once

#include <cstdint>
#include <optional>

#include "platform/gfx/geometry.h"
#include "platform/protocols/pointer_device.h"

namespace toolkit {

// The driver reports one button at a time.
enum class PointerButton : uint8_t { kNone, kLeft, kRight, kThird };
enum class WheelStep : uint8_t { kNone, kUp, kDown };

struct PointerState {
  gfx::Point position = {};
  PointerButton button = PointerButton::kNone;
  WheelStep wheel = WheelStep::kNone;
};

class PointerDevice {
 public:
  // Takes the driver's present state as already seen.
  explicit PointerDevice(PointerDeviceProtocol& protocol);

  PointerDeviceProtocol& Protocol() const { return *protocol_; }

  // Nothing while neither the position nor the buttons change.
  std::optional<PointerState> ReadPointerState();
  // Has the driver drop the changes that it has not reported yet; the next read gives where the
  // pointer is now, with nothing pressed.
  void ForgetPast();
  // Tells the driver that the main loop has finished a turn.
  void EndTurn();

 private:
  gfx::Point ReadPosition() const;
  PointerStateCode ReadCode() const;

  PointerDeviceProtocol* protocol_;
  gfx::Point last_position_;
  PointerStateCode last_code_ = PointerStateCode::kNeutral;
};

}  // namespace toolkit

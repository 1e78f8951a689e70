#include "gui/toolkit/input/pointer_device.h"

#include "gui/toolkit/runtime/host.h"

namespace toolkit {
namespace {

PointerState Decode(gfx::Point position, PointerStateCode code) {
  switch (code) {
    case PointerStateCode::kLeftButton:
      return {.position = position, .button = PointerButton::kLeft};
    case PointerStateCode::kRightButton:
      return {.position = position, .button = PointerButton::kRight};
    case PointerStateCode::kThirdButton:
      return {.position = position, .button = PointerButton::kThird};
    case PointerStateCode::kWheelUp: return {.position = position, .wheel = WheelStep::kUp};
    case PointerStateCode::kWheelDown: return {.position = position, .wheel = WheelStep::kDown};
    default: return {.position = position};
  }
}

}  // namespace

PointerDevice::PointerDevice(PointerDeviceProtocol& protocol) : protocol_{&protocol} {
  protocol_->Update();
  last_position_ = ReadPosition();
  last_code_ = ReadCode();
}

std::optional<PointerState> PointerDevice::ReadPointerState() {
  protocol_->Update();
  const gfx::Point position = ReadPosition();
  const PointerStateCode code =
      GetHost().InputPanelContains(position) ? PointerStateCode::kNeutral : ReadCode();
  if (position == last_position_ && code == last_code_) return std::nullopt;

  last_position_ = position;
  last_code_ = code;
  return Decode(position, code);
}

// Reporting that starts again starts from the present.
void PointerDevice::ForgetPast() {
  protocol_->Suspend();
  protocol_->Resume();
}

void PointerDevice::EndTurn() { protocol_->EndTurn(this); }

// A failed read leaves the last value, and so reports no change.
gfx::Point PointerDevice::ReadPosition() const {
  gfx::Point position;
  int32_t z = 0;
  return Failed(protocol_->GetPosition(&position.x, &position.y, &z)) ? last_position_ : position;
}

PointerStateCode PointerDevice::ReadCode() const {
  PointerStateCode code{};
  return Failed(protocol_->GetStateCode(&code)) ? last_code_ : code;
}

}  // namespace toolkit

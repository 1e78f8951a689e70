// The pointer, behind the platform's pointer protocol.
#pragma once

#include <deque>

#include "platform/protocols/pointer_device.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"

namespace fake {

class Pointer : public Device, public Service<Pointer> {
 public:
  struct State {
    int32_t x = 0;
    int32_t y = 0;
    PointerStateCode code = PointerStateCode::kNeutral;
  };

  using Device::Device;
  void PowerOn() override;

  // Each queues one change, in screen pixels, without letting the machine run; every Update takes
  // one. See also Machine::Click.
  void MoveTo(int32_t x, int32_t y);
  void SetCode(PointerStateCode code);

  size_t waiting_changes() const { return changes_.size(); }
  // False between Suspend, Detach or Stop and the next Resume, Attach or SetArea. Resume drops the
  // changes that are waiting, and keeps the place of the latest.
  bool active() const { return active_; }
  uint32_t reporting() const { return reporting_; }
  void set_busy(bool busy) { busy_ = busy; }

 private:
  EFI_STATUS Update();
  EFI_STATUS SetArea(int32_t left, int32_t top, int32_t right, int32_t bottom);
  EFI_STATUS GetPosition(int32_t* x, int32_t* y, int32_t* z);
  EFI_STATUS GetStateCode(PointerStateCode* code);
  EFI_STATUS Attach(uint32_t) { return Activate(); }
  EFI_STATUS Activate();
  EFI_STATUS Resume();
  EFI_STATUS Deactivate();
  EFI_STATUS SetReporting(uint32_t mode);
  bool IsBusy() { return busy_; }
  EFI_STATUS EndTurn(void*) { return EFI_SUCCESS; }

  State Latest() const { return changes_.empty() ? state_ : changes_.back(); }

  PointerDeviceProtocol protocol_{};
  State state_;
  std::deque<State> changes_;
  bool active_ = true;
  bool busy_ = false;
  uint32_t reporting_ = PointerDeviceProtocol::kReportingOn;
};

}  // namespace fake

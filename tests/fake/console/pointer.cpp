/*
 * Plays back pointer changes that a test has queued, one for each Update. The getters report the
 * state that the last Update took, so a queued change stays unseen until then. The active flag and
 * the reporting mode are only recorded for the test to read, and do not affect the playback.
 */
#include "tests/fake/console/pointer.h"

#include "tests/fake/machine.h"

namespace fake {

void Pointer::PowerOn() {
  state_ = {};
  changes_.clear();
  active_ = true;
  reporting_ = PointerDeviceProtocol::kReportingOn;
  Bind<&Pointer::Update>(protocol_.Update);
  Bind<&Pointer::SetArea>(protocol_.SetArea);
  Bind<&Pointer::GetPosition>(protocol_.GetPosition);
  Bind<&Pointer::GetStateCode>(protocol_.GetStateCode);
  Bind<&Pointer::Attach>(protocol_.Attach);
  Bind<&Pointer::Resume>(protocol_.Resume);
  Bind<&Pointer::Deactivate>(protocol_.Suspend);
  Bind<&Pointer::Deactivate>(protocol_.Detach);
  Bind<&Pointer::Deactivate>(protocol_.Stop);
  Bind<&Pointer::SetReporting>(protocol_.SetReporting);
  Bind<&Pointer::IsBusy>(protocol_.IsBusy);
  Bind<&Pointer::EndTurn>(protocol_.EndTurn);
  machine().handles().Install(&protocol_);
}

// Builds on the newest queued change and not on the current state. From (0, 0), MoveTo(10, 20) and
// then SetCode(c) queue (10, 20) with the old code and (10, 20) with c, which takes two Updates to
// play.
void Pointer::MoveTo(int32_t x, int32_t y) { changes_.push_back({x, y, Latest().code}); }

void Pointer::SetCode(PointerStateCode code) { changes_.push_back({Latest().x, Latest().y, code}); }

EFI_STATUS Pointer::Update() {
  constexpr Duration kPollTime = 100us;
  // Time passes first, so a change that an alarm queues in this interval is taken by this same
  // Update.
  machine().clock().Advance(kPollTime);
  if (!changes_.empty()) {
    state_ = changes_.front();
    changes_.pop_front();
  }
  return EFI_SUCCESS;
}

EFI_STATUS Pointer::SetArea(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return left <= right && top <= bottom ? Activate() : EFI_INVALID_PARAMETER;
}

EFI_STATUS Pointer::GetPosition(int32_t* x, int32_t* y, int32_t* z) {
  *x = state_.x;
  *y = state_.y;
  if (z) *z = 0;
  return EFI_SUCCESS;
}

EFI_STATUS Pointer::GetStateCode(PointerStateCode* code) {
  *code = state_.code;
  return EFI_SUCCESS;
}

EFI_STATUS Pointer::Activate() {
  active_ = true;
  return EFI_SUCCESS;
}

EFI_STATUS Pointer::Resume() {
  // Must come before the queue is cleared, because Latest reads the place from its last entry.
  state_ = {Latest().x, Latest().y, PointerStateCode::kNeutral};
  changes_.clear();
  return Activate();
}

EFI_STATUS Pointer::Deactivate() {
  active_ = false;
  return EFI_SUCCESS;
}

EFI_STATUS Pointer::SetReporting(uint32_t mode) {
  reporting_ = mode;
  return EFI_SUCCESS;
}

}  // namespace fake

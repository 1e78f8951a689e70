// A sign of activity: one picture that turns, or the frames of a turning fan. The pictures come
// from the control's normal image package.

#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "gui/toolkit/animation/animation.h"
#include "gui/toolkit/widgets/control.h"

namespace toolkit {

// The first two choose the frames as well as the pace.
enum class SpinnerStyle : uint8_t {
  kSixFrames = 0,
  kTenFrames = 1,
  kFast = 2,
  kQuick = 3,  // The same pace.
  kSlow = 4,
  kSteady = 5,
};

class CSpinner : public CControl {
 public:
  using Base = CControl;

  explicit CSpinner(CView& parent);

  void SetStyle(SpinnerStyle style);
  // Shown in place of the frames; the turning picture wins over the fixed one. 0 is none.
  void SetTurningImage(uint16_t id);
  void SetFixedImage(uint16_t id);
  void SetTurnEnabled(bool enabled) { turn_enabled_ = enabled; }
  // Gets the number of steps since the start. It may destroy the spinner.
  void SetStepCallback(std::function<void(uint64_t steps)> callback) {
    step_callback_ = std::move(callback);
  }

  // A stopped spinner keeps its frame, but stands upright.
  void SetRunning(bool run);
  bool IsRunning() const { return step_animation_.IsRunning(); }
  int GetAngle() const { return angle_; }
  // Of the picture that is shown.
  uint16_t GetImageId() const;

  CView* GetChildHost() override { return &GetView(); }
  void Draw(gfx::Canvas& canvas) override;

 private:
  struct Frames {
    uint16_t first_id;  // The others count down from it.
    int count;
  };
  static constexpr Frames kSixFrames{1844, 6};
  static constexpr Frames kTenFrames{1854, 10};

  void OnStep();

  CAnimation step_animation_;
  std::function<void(uint64_t)> step_callback_;
  uint64_t step_count_ = 0;
  Frames frames_ = kSixFrames;
  int frame_ = 0;
  int angle_ = 0;
  uint16_t turning_image_ = 0;
  uint16_t fixed_image_ = 0;
  bool turn_enabled_ = true;
};

}  // namespace toolkit

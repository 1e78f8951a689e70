#include "gui/toolkit/widgets/spinner.h"

#include <iterator>

#include "gui/toolkit/images/image_cache.h"
#include "gui/toolkit/views/keep_alive.h"
#include "platform/gfx/canvas.h"

namespace toolkit {
namespace {

constexpr uint32_t kDefaultStepMs = 50;
constexpr uint32_t kStepMsByStyle[] = {33, 33, 33, 33, 500, 62};
constexpr int kDegreesPerStep = 24;
constexpr int kFullTurn = 360;

}  // namespace

CSpinner::CSpinner(CView& parent)
    : CControl{parent},
      step_animation_{{.duration_ms = kDefaultStepMs,
                       .end = AnimationEnd::kRepeat,
                       .on_finished = [this] { OnStep(); }}} {}

void CSpinner::SetStyle(SpinnerStyle style) {
  const auto index = static_cast<size_t>(style);
  if (index >= std::size(kStepMsByStyle)) return;
  step_animation_.Options().duration_ms = kStepMsByStyle[index];
  if (style == SpinnerStyle::kSixFrames) frames_ = kSixFrames;
  if (style == SpinnerStyle::kTenFrames) frames_ = kTenFrames;
  frame_ %= frames_.count;
  GetView().RequestUpdate();
}

void CSpinner::SetTurningImage(uint16_t id) {
  turning_image_ = id;
  GetView().RequestUpdate();
}

void CSpinner::SetFixedImage(uint16_t id) {
  fixed_image_ = id;
  GetView().RequestUpdate();
}

void CSpinner::SetRunning(bool run) {
  step_count_ = 0;
  if (run) {
    step_animation_.Start();
  } else {
    step_animation_.Stop();
    angle_ = 0;
  }
  GetView().RequestUpdate();
}

uint16_t CSpinner::GetImageId() const {
  if (turning_image_ != 0) return turning_image_;
  if (fixed_image_ != 0) return fixed_image_;
  return static_cast<uint16_t>(frames_.first_id - frame_);
}

void CSpinner::OnStep() {
  angle_ = (angle_ + kDegreesPerStep) % kFullTurn;
  frame_ = (frame_ + 1) % frames_.count;
  ++step_count_;
  GetView().RequestUpdate();

  const KeepAlive keep_alive{&GetView()};
  if (const auto callback = step_callback_) callback(step_count_);
}

void CSpinner::Draw(gfx::Canvas& canvas) {
  Base::Draw(canvas);
  const Image picture =
      CImageCache::GetInstance().GetByResource(Style().image.normal.package, GetImageId());
  if (!picture) return;

  const gfx::Rect area{0, 0, GetView().GetWidth(), GetView().GetHeight()};
  const gfx::ScopedCanvasState state{canvas};
  if (turning_image_ != 0 && turn_enabled_) {
    canvas.Rotate(static_cast<float>(angle_), gfx::ToPointF(area.right / 2, area.bottom / 2));
  }
  canvas.DrawBitmapRect(*picture, picture->Bounds(), area);
}

}  // namespace toolkit

#include "gui/toolkit/widgets/animated_image_button.h"

namespace toolkit {
namespace {

constexpr uint32_t kTransitionMs = 400;

}  // namespace

CAnimatedImageButton::CAnimatedImageButton(CView& parent)
    : CReactiveControl{parent},
      layers_{GetContentView()},
      transition_{{.duration_ms = kTransitionMs,
                   .on_step = [this](double progress) { StepTransition(progress); },
                   .on_finished = [this] { FinishTransition(); }}} {}

void CAnimatedImageButton::SetImageId(uint16_t id) {
  previous_picture_ = Style().image.normal;
  Style().image.normal.id = id;
  UpdateLook();
}

void CAnimatedImageButton::StartTransition() {
  FinishTransition();
  if (transition_mode_ == TransitionMode::kSlide) layers_.overlay.ShowImage(previous_picture_);
  transition_.Start();
  StepTransition(0);
}

void CAnimatedImageButton::StepTransition(double progress) {
  const int width = GetContentView().GetWidth();
  if (transition_mode_ == TransitionMode::kGrow) {
    layers_.base.SetWidth(Interpolate(0, width, progress));
    return;
  }
  layers_.base.SetX(Interpolate(width, 0, progress));
  layers_.overlay.SetAlpha(
      static_cast<uint8_t>(gfx::kOpaque - Interpolate(0, gfx::kOpaque, progress)));
}

void CAnimatedImageButton::FinishTransition() {
  layers_.overlay.SetHasImage(false);
  layers_.base.SetX(0);
  layers_.Fill();
}

void CAnimatedImageButton::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  UpdateLook();
}

void CAnimatedImageButton::UpdateLook() {
  if (Style().image.normal.IsSet()) layers_.base.ShowImage(Style().image.normal);
}

void CAnimatedImageButton::OnClick(const PointerEvent& /*event*/) {
  if (IsEnabled() && GetId()) ReportEvent(EventCode::kActivated);
}

void CAnimatedImageButton::OnWidthChanged() {
  Base::OnWidthChanged();
  layers_.Fill();
}

void CAnimatedImageButton::OnHeightChanged() {
  Base::OnHeightChanged();
  layers_.Fill();
}

}  // namespace toolkit

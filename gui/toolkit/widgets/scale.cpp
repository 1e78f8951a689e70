#include "gui/toolkit/widgets/scale.h"

#include <algorithm>
#include <utility>

#include "gui/toolkit/text/font_table.h"
#include "gui/toolkit/text/value_text.h"
#include "platform/gfx/canvas.h"

namespace toolkit {
namespace {

constexpr int kFullScale = 900;
constexpr int kQuarterTurn = 90;
constexpr int kFullTurn = 360;
constexpr int kNeedlePivot = 100;
constexpr int kValueFontSize = 18;
constexpr int kValuePlacePercent = 57;

struct Tick {
  int spacing;  // In degrees.
  float length;
  gfx::Paint paint;
};

constexpr Tick kMajorTick{30, 8, {.color = theme::kGaugeMajorTick, .stroke_width = 3}};
constexpr Tick kMinorTick{6, 5, {.color = theme::kGaugeMinorTick, .stroke_width = 2}};
constexpr float kRimShare = 0.1F;  // Of the height, outside the ticks.
constexpr int kNumberFontSize = 10;
constexpr float kNumberDrop = 20;

}  // namespace

CScale::CScale(CView& parent)
    : CControl{parent},
      needle_{GetContentView()},
      value_label_{GetContentView().Add<CTextLabel>()} {
  for (CView* layer : {&needle_.base, &needle_.overlay}) {
    layer->SetPivotX(kNeedlePivot);
    layer->SetPivotY(kNeedlePivot);
  }
  value_label_.SetFontSize(kValueFontSize);
  value_label_.SetWrap(false);
  CView& label = value_label_.GetView();
  label.SetAutoSize(true);
  label.SetForeColor(theme::kTextOnLight);
  label.SetHAlign(Align::kCenter);
  value_label_.SetText(u"0");
}

void CScale::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const auto& [id, value] : properties) {
    switch (id) {
      case PropScaleText0: GetView().ShowImage({.file = value.Guid()}); break;
      case PropScaleText1: needle_.base.ShowImage({.file = value.Guid()}); break;
      case PropScaleText2: needle_.overlay.ShowImage({.file = value.Guid()}); break;
      case PropScaleMin: start_angle_ = value.Int(); break;
      case PropScaleMax: end_angle_ = value.Int(); break;
      default: break;
    }
  }
  GetView().RequestUpdate();
}

void CScale::SetDisplayData(Value data) {
  Base::SetDisplayData(std::move(data));
  const auto value = static_cast<uint16_t>(GetDisplayData().Number());
  const int angle = (end_angle_ - start_angle_) * value / kFullScale + start_angle_ + kQuarterTurn;
  needle_.base.SetRotation(angle);
  needle_.overlay.SetRotation(angle);

  const auto* limits = GetValue<NumberLimits>();
  const Radix radix = limits ? limits->radix : Radix::kSignedDecimal;
  value_label_.SetText(ValueToText(value, GetValueType(), radix).value_or(u""));
}

void CScale::Draw(gfx::Canvas& canvas) {
  const gfx::PointF center = gfx::ToPointF(GetView().GetWidth() / 2, GetView().GetHeight() / 2);
  const int sweep = std::min(end_angle_ - start_angle_, kFullTurn);
  for (int degrees = 0; degrees <= sweep; degrees += kMinorTick.spacing) {
    const gfx::ScopedCanvasState state{canvas};
    canvas.Rotate(static_cast<float>(kQuarterTurn + start_angle_ + degrees), center);
    DrawTick(canvas, degrees);
  }
}

// Draws at twelve o'clock; the caller has turned the canvas.
void CScale::DrawTick(gfx::Canvas& canvas, int degrees_from_start) const {
  const int middle = GetView().GetWidth() / 2;
  const bool major = degrees_from_start % kMajorTick.spacing == 0;
  const Tick& tick = major ? kMajorTick : kMinorTick;
  const gfx::PointF outer{static_cast<float>(middle),
                          static_cast<float>(GetView().GetHeight()) * kRimShare};
  const gfx::PointF inner{outer.x, outer.y + tick.length};
  canvas.DrawLine(outer, inner, tick.paint);

  // Zero has no number, and the end of a full circle lies on it.
  if (!major || degrees_from_start % kFullTurn == 0) return;
  const int value = kFullScale * degrees_from_start / (end_angle_ - start_angle_);
  const std::u16string number =
      IntegerToText(static_cast<uint64_t>(value), Radix::kUnsignedDecimal);
  const int half_width = static_cast<int>(number.size()) * kNumberFontSize / 4;
  canvas.DrawText(number, {static_cast<float>(middle - half_width), inner.y + kNumberDrop},
                  {FontTable::GetInstance().Find(), kNumberFontSize},
                  {.color = theme::kTextOnLight});
}

void CScale::OnWidthChanged() {
  Base::OnWidthChanged();
  Arrange();
}

void CScale::OnHeightChanged() {
  Base::OnHeightChanged();
  Arrange();
}

void CScale::Arrange() {
  needle_.Fill();
  value_label_.GetView().SetY(GetContentView().GetHeight() * kValuePlacePercent / 100);
}

}  // namespace toolkit

#include "gui/toolkit/widgets/chart.h"

#include <algorithm>

#include "gui/toolkit/images/image_cache.h"
#include "platform/gfx/canvas.h"

namespace toolkit {
namespace {

constexpr uint16_t kShadingImage = 1838;

}  // namespace

void CChart::AppendSample(uint16_t sample) {
  if (samples_.empty()) return;
  samples_.erase(samples_.begin());
  samples_.push_back(sample);
  GetView().RequestUpdate();
}

void CChart::SetCurveTable(const CurveTable& table) {
  table_ = table;
  GetView().RequestUpdate();
}

void CChart::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const auto& [id, value] : properties) {
    switch (id) {
      case PropWidth: samples_.resize(static_cast<size_t>(std::max(value.Int(), 0))); break;
      case PropPlotMargin3: margin_.x = value.Int(); break;
      case PropPlotMargin4: margin_.y = value.Int(); break;
      case PropLineColor: line_color_ = value.Color(); break;
      case PropCurveTable:
        if (const auto* table = value.Record<CurveTable>()) table_ = *table;
        break;
      case PropSeriesData:
        if (const auto* series = value.Record<ChartSeries>()) series_ = *series;
        break;
      default: break;
    }
  }
  GetView().SetHasImage(true);
  GetView().RequestUpdate();
}

void CChart::Draw(gfx::Canvas& canvas) {
  Base::Draw(canvas);
  if (series_.show_curve) {
    DrawCurve(canvas);
  } else {
    DrawSamples(canvas);
  }
}

void CChart::DrawCurve(gfx::Canvas& canvas) const {
  const Curve* stored = table_.Find(table_.profile);
  if (!stored) return;
  Curve curve = *stored;
  // The first point of the manual curve only bounds the others.
  if (table_.profile == CurveTable::kManualProfile) curve[0].y = curve[1].y;
  const CurvePlot plot{GetView().GetWidth(), GetContentView().GetHeight(), margin_};
  canvas.DrawPolyline(plot.Outline(curve), {.color = line_color_});
}

void CChart::DrawSamples(gfx::Canvas& canvas) const {
  if (samples_.empty() || series_.full_scale == 0) return;
  const gfx::Rect area{0, 0, GetView().GetWidth(), GetView().GetHeight()};

  std::vector<gfx::PointF> line;
  for (int x = 0; const uint16_t sample : samples_) {
    const int height = area.bottom * std::min(sample, series_.full_scale) / series_.full_scale;
    line.push_back(gfx::ToPointF(x++, area.bottom - height));
  }

  if (const Image shading =
          CImageCache::GetInstance().GetByResource(Style().image.normal.package, kShadingImage)) {
    gfx::Path under_line = gfx::Path::Polygon(line);
    under_line.LineTo({line.back().x, static_cast<float>(area.bottom)});
    under_line.LineTo(gfx::ToPointF(0, area.bottom));
    const gfx::ScopedCanvasState state{canvas};
    canvas.ClipPath(under_line);
    canvas.DrawBitmapRect(*shading, shading->Bounds(), area);
  }
  canvas.DrawPolyline(line, {.color = theme::kChartSeries});
}

}  // namespace toolkit

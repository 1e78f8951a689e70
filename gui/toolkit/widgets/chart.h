// A small graph: either a history of samples, one to a pixel column, as a shaded area under a line,
// or the fan curve of one profile.

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gui/toolkit/widgets/control.h"
#include "gui/toolkit/widgets/curve_table.h"

namespace toolkit {

// The record of PropSeriesData.
struct ChartSeries {
  bool show_curve = false;  // In place of the samples.
  uint16_t full_scale = 0;  // The sample that reaches the top; with 0, no samples are drawn.
};

class CChart : public CControl {
 public:
  using Base = CControl;

  using CControl::CControl;

  // As many as PropWidth has pixels, all 0 at first. Request an update after changing them.
  std::span<uint16_t> Samples() { return samples_; }
  // Drops the oldest sample, at the left.
  void AppendSample(uint16_t sample);
  void SetCurveTable(const CurveTable& table);

  void ApplyProperties(PropertyList properties) override;
  CView* GetChildHost() override { return &GetView(); }
  void Draw(gfx::Canvas& canvas) override;

 private:
  void DrawCurve(gfx::Canvas& canvas) const;
  void DrawSamples(gfx::Canvas& canvas) const;

  std::vector<uint16_t> samples_;
  ChartSeries series_;
  CurveTable table_;
  gfx::Point margin_;
  gfx::Color line_color_ = theme::kChartLine;
};

}  // namespace toolkit

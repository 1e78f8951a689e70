// How a canvas colours a shape or a text, and how it lays one bitmap over
// another.

#pragma once

#include <optional>

#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"

namespace gfx {

enum class BlurStyle {
  kNormal,  // Soft on both sides of the edge.
  kSolid,   // The sharp shape with a soft surround.
  kOuter,   // Only the surround.
  kInner,   // Only the soft inside.
};

struct Blur {
  int radius = 0;  // How far the edge spreads, in pixels; 0 or less leaves it sharp.
  BlurStyle style = BlurStyle::kNormal;

  bool operator==(const Blur&) const = default;
};

// Runs from `inner` at the centre to `outer` at the radius and beyond.
struct RadialGradient {
  PointF center;
  float radius = 0;
  Color inner = kBlack;
  Color outer = kTransparent;
};

struct Paint {
  Color color = kBlack;
  float stroke_width = 0;  // Of lines and outlines; 0 is one pixel at any scale.
  Blur blur = {};
  std::optional<RadialGradient> gradient = {};  // Replaces `color` when its radius is positive.
};

struct BitmapPaint {
  uint8_t alpha = kOpaque;
  const ColorMatrix* color_matrix = nullptr;
};

}  // namespace gfx

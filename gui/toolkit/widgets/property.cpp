#include "gui/toolkit/widgets/property.h"

#include <algorithm>

#include "gui/toolkit/runtime/layout_scale.h"

namespace toolkit {
namespace {

// A hairline stays one on a smaller screen.
int KeepVisible(int length, int (*scale)(int)) {
  return length > 0 ? std::max(scale(length), 1) : scale(length);
}

PropertyValue ScaledValue(const LayoutProperty& property) {
  switch (property.id) {
    case PropWidth: return KeepVisible(property.value.Int(), ScaleX);
    case PropHeight: return KeepVisible(property.value.Int(), ScaleY);
    // An icon is square, and must fit its button both ways.
    case PropIconSize: return std::min(ScaleX(property.value.Int()), ScaleY(property.value.Int()));
    case PropX:
    case PropMarginX:
    case PropTextIndent:
    case PropTextInset:
    case PropButtonWidth:
    case PropPlotMargin1:
    case PropPlotMargin2:
    case PropPlotMargin3:
    case PropPlotMargin4:
    case PropLineHeight:
    case PropTitleX:
    case PropTitleY:
    case PropArrowWidth:
    case PropFieldWidth:
    case PropPickerButtonWidth: return ScaleX(property.value.Int());
    case PropY:
    case PropMarginY:
    case PropFontSize:
    case PropArrowHeight:
    case PropFieldHeight:
    case PropPickerButtonHeight: return ScaleY(property.value.Int());
    default: return property.value;
  }
}

}  // namespace

std::vector<LayoutProperty> ScaleProperties(PropertyList properties) {
  std::vector<LayoutProperty> scaled;
  scaled.reserve(properties.size());
  for (const LayoutProperty& property : properties) {
    scaled.push_back({property.id, ScaledValue(property)});
  }
  return scaled;
}

}  // namespace toolkit

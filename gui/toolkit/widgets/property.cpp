#include "gui/toolkit/widgets/property.h"

#include "gui/toolkit/runtime/layout_scale.h"

namespace toolkit {
namespace {

PropertyValue ScaledValue(const LayoutProperty& property) {
  switch (property.id) {
    case PropX:
    case PropWidth:
    case PropMarginX:
    case PropTextIndent:
    case PropTextInset:
    case PropIconSize:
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
    case PropHeight:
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

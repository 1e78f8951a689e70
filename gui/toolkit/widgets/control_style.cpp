#include "gui/toolkit/widgets/control_style.h"

namespace toolkit {
namespace {

constexpr Look kLooks[] = {Look::kNormal, Look::kFocused, Look::kDisabled, Look::kHover,
                           Look::kHoverFocused};

struct ColorProperties {
  PerLook<gfx::Color> ControlStyle::* colors;
  PerLook<PropertyId> ids;
};

constexpr ColorProperties kColorProperties[] = {
    {&ControlStyle::text_color,
     {PropTextColor, PropFocusTextColor, PropDisabledTextColor, PropHoverTextColor,
      PropHoverFocusTextColor}},
    {&ControlStyle::back_color,
     {PropBackColor, PropFocusBackColor, PropDisabledBackColor, PropHoverBackColor,
      PropHoverFocusBackColor}},
    {&ControlStyle::border_color,
     {PropBorderColor, PropFocusBorderColor, PropDisabledBorderColor, PropHoverBorderColor,
      PropHoverFocusBorderColor}},
    {&ControlStyle::fill_color,
     {PropFillColor, PropFocusFillColor, PropDisabledFillColor, PropHoverFillColor,
      PropHoverFocusFillColor}},
};

struct LookImage {
  Look look;
  ImageProperties properties;
};

constexpr LookImage kLookImages[] = {
    {Look::kNormal, {PropImageFile, PropImagePackage, PropImageId}},
    {Look::kFocused, {PropFocusImageFile, PropFocusImagePackage, PropFocusImageId}},
    {Look::kHover, {PropHoverImageFile, PropHoverImagePackage, PropHoverImageId}},
    {Look::kHoverFocused,
     {PropHoverFocusImageFile, PropHoverFocusImagePackage, PropHoverFocusImageId}},
};

struct MetricProperty {
  PropertyId id;
  int ContainerMetrics::* metric;
};

constexpr MetricProperty kMetricProperties[] = {
    {PropItemExtent, &ContainerMetrics::item_extent},
    {PropPaddingLeft, &ContainerMetrics::padding_left},
    {PropPaddingTop, &ContainerMetrics::padding_top},
    {PropSpacingX, &ContainerMetrics::spacing_x},
    {PropSpacingY, &ContainerMetrics::spacing_y},
    {PropListStart, &ContainerMetrics::list_start},
    {PropListSpacing, &ContainerMetrics::list_spacing},
};

void StoreSingleValue(ControlStyle& style, const LayoutProperty& property) {
  const PropertyValue& value = property.value;
  switch (property.id) {
    case PropText: style.text = value.Text(); break;
    case PropFontGuid: style.font_guid = value.Guid(); break;
    case PropFontSize: style.font_size = value.Int(); break;
    case PropTextAlign: style.text_align = value.As<Align>(); break;
    case PropSelectedFillColor: style.selected_fill_color = value.Color(); break;
    case PropOrientation: style.container.orientation = value.As<Orientation>(); break;
    default: break;
  }
}

}  // namespace

bool ImageProperties::Store(const LayoutProperty& property, ImageSource& image) const {
  if (property.id == file) {
    image.file = property.value.Guid();
  } else if (property.id == package) {
    image.package = property.value.Guid();
  } else if (property.id == id) {
    image.id = property.value.Id();
  } else {
    return false;
  }
  return true;
}

std::optional<ImageSource> ControlStyle::Store(const LayoutProperty& property) {
  StoreSingleValue(*this, property);
  for (const auto& [colors, ids] : kColorProperties) {
    for (const Look look : kLooks) {
      if (property.id == ids[look]) (this->*colors)[look] = property.value.Color();
    }
  }
  for (const auto& [id, metric] : kMetricProperties) {
    if (property.id == id) container.*metric = property.value.Int();
  }
  for (size_t slot = 0; slot < kTextSlots; ++slot) {
    if (property.id == PropTextPackage0 + slot) texts[slot].package = property.value.Guid();
    if (property.id == PropTextId0 + slot) texts[slot].id = property.value.Id();
  }
  for (const auto& [look, properties] : kLookImages) {
    if (properties.Store(property, image[look]) && image[look].IsSet()) return image[look];
  }
  return std::nullopt;
}

void ControlStyle::ClearOwnedResources() {
  text.clear();
  font_guid.reset();
  for (const LookImage& row : kLookImages) image[row.look].file.reset();
}

}  // namespace toolkit

// What a control remembers of its properties: colours and pictures for each look, its font, and the
// spacing of a container.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "gui/toolkit/theme.h"
#include "gui/toolkit/views/image_source.h"
#include "gui/toolkit/views/view.h"
#include "gui/toolkit/widgets/property.h"

namespace toolkit {

enum class Look : uint8_t { kNormal, kFocused, kDisabled, kHover, kHoverFocused };

// One T for each look: `colors.hover`, or `colors[look]`.
template <class T>
struct PerLook {
  T normal = {};
  T focused = {};
  T disabled = {};
  T hover = {};
  T hover_focused = {};

  constexpr T& operator[](Look look) { return this->*MemberFor(look); }
  constexpr const T& operator[](Look look) const { return this->*MemberFor(look); }

 private:
  static constexpr T PerLook::* MemberFor(Look look) {
    constexpr std::array kMembers{&PerLook::normal, &PerLook::focused, &PerLook::disabled,
                                  &PerLook::hover, &PerLook::hover_focused};
    return kMembers[static_cast<size_t>(look)];
  }
};

// The three properties that name one picture.
struct ImageProperties {
  PropertyId file;
  PropertyId package;
  PropertyId id;

  // Writes `property` into `image` if it is one of them.
  bool Store(const LayoutProperty& property, ImageSource& image) const;
};

enum class Orientation : int8_t { kUnset = -1, kVertical = 0, kHorizontal = 1 };

// Lengths in design units.
struct ContainerMetrics {
  Orientation orientation = Orientation::kUnset;
  int item_extent = 0;
  int padding_left = 0;
  int padding_top = 0;
  int spacing_x = 0;
  int spacing_y = 0;
  int list_start = 0;
  int list_spacing = 0;
};

// A colour of 0 means "keep the one that is shown".
struct ControlStyle {
  static constexpr size_t kTextSlots = 5;

  PerLook<gfx::Color> text_color{.normal = theme::kTextOnLight};
  PerLook<gfx::Color> back_color;
  PerLook<gfx::Color> border_color{.normal = theme::kControlBorder,
                                   .focused = theme::kFocusBorder,
                                   .hover = theme::kFocusBorder};
  PerLook<gfx::Color> fill_color{.normal = theme::kHighlightFill,
                                 .focused = theme::kHighlightFill,
                                 .disabled = theme::kDisabledFill,
                                 .hover = theme::kHighlightFill};
  gfx::Color selected_fill_color = 0;

  PerLook<ImageSource> image;
  // From PropTextPackage0, PropTextId0 and their followers.
  std::array<ImageSource, kTextSlots> texts;

  std::u16string text;
  std::optional<EFI_GUID> font_guid;
  int font_size = 0;  // 0 keeps the label's own.
  Align text_align = Align::kStart;

  ContainerMetrics container;

  // Keeps `property` if it is one of the above. Returns the image that it completes, if any.
  std::optional<ImageSource> Store(const LayoutProperty& property);
  // Forgets what holds for one property list only: the text, the font and the image files.
  void ClearOwnedResources();
};

}  // namespace toolkit

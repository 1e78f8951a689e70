// The two tags that the text of an option can start with:
//
//   [:C 03 FFFF0000 FF000000]Hot   "Hot" (3 characters) in a text and a background colour.
//   [:S 03 R    ]Off               As the third of three options: not an option, but a status,
//                                  "Off" in red, that a combo box shows in place of the choice.
//
// The separators can be any character. A text too short for its tag's header is plain text.

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "gui/toolkit/values/value_descriptor.h"
#include "platform/gfx/color.h"

namespace toolkit {

// The texts in both results point into the argument.

struct ColoredOption {
  std::u16string_view text;
  gfx::Color text_color = 0;
  gfx::Color back_color = 0;
};
std::optional<ColoredOption> ParseOptionColors(std::u16string_view option);

struct StatusTag {
  std::u16string_view text;
  gfx::Color color = 0;
};
// Nothing also for a tag of the kind 'N', which stands for "no status at present".
std::optional<StatusTag> ParseStatusTag(const OptionListValue& options);

// How many options there are to choose from: all but a status tag.
size_t CountChoices(const OptionListValue& options);

}  // namespace toolkit

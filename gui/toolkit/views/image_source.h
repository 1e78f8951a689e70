// Names a picture: a file of a firmware volume, or an id in an image package.

#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/guid.h"
#include "platform/protocols/image_source.h"

namespace toolkit {

// In kGuiResourcePackage.
inline constexpr uint16_t kPointerImage = 2560;
inline constexpr uint16_t kActivePointerImage = 2561;  // Over a control that reacts to a click.

struct ImageSource {
  std::optional<EFI_GUID> file = {};  // Wins over the package and id.
  EFI_GUID package = kGuiResourcePackage;
  uint16_t id = 0;

  constexpr bool IsSet() const { return file || id != 0; }
};

}  // namespace toolkit

// The file systems that carry a loader at the default place.
#pragma once

#include <string>
#include <vector>

#include "platform/uefi/device_path.h"

namespace board {

struct BootableDisk {
  std::u16string description;
  DevicePath option_path;  // What its boot option holds.
  DevicePath loader_path;  // The same in full, as LoadImage needs it.
  bool on_usb;
};

std::vector<BootableDisk> FindBootableDisks();

// Whether FindBootableDisks could have given this description.
bool IsDiskDescription(std::u16string_view description);

}  // namespace board

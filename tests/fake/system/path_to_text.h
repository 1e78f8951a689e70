// Device paths as text, in the standard form for the nodes of the fake machine's own devices and in
// the generic form for all others.
#pragma once

#include <string>

#include "platform/uefi/device_path.h"
#include "platform/uefi/protocols/device_path_to_text.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"

namespace fake {

std::u16string PathToText(const DevicePath& path);

class PathToTextService : public Device, public Service<PathToTextService> {
 public:
  using Device::Device;
  void PowerOn() override;

 private:
  char16_t* ConvertNode(const EFI_DEVICE_PATH_PROTOCOL* node, bool display_only, bool shortcuts);
  char16_t* ConvertPath(const EFI_DEVICE_PATH_PROTOCOL* path, bool display_only, bool shortcuts);

  EFI_DEVICE_PATH_TO_TEXT_PROTOCOL protocol_{};
};

}  // namespace fake

// The whole system on the fake firmware: the virtual board, and the driver dispatched from the
// built firmware volume with its setup data, fonts and pictures.
//
//   fake::BoardMachine machine;
//   machine.Boot();
//   machine.Press(SCAN_DELETE);
//
// The fake's pointer comes before the board's, so positions are exact screen pixels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/fake/machine.h"
#include "tests/fake/storage/volume.h"

namespace fake {

class BoardMachine : public Machine {
 public:
  explicit BoardMachine(MachineOptions options = {});

  // Lets one of the build's images, such as "setup.efi", be a function of the test program. Drivers
  // of the volume that have none are not started.
  void Provide(std::string_view image_name, Program program);
  // A volume whose loader notes the label in booted() and halts the machine.
  Volume& AddBootableVolume(const DevicePath& path, const std::u16string& label);

  // Hands over to the board, and returns when the POST screen has been up for a moment.
  void Boot();
  // Power-cycles, also after a reset or a halt, and boots again.
  void Reboot();

  const std::vector<std::u16string>& booted() const { return booted_; }

 private:
  std::vector<std::u16string> booted_;
};

}  // namespace fake

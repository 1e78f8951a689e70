/*
 * Runs the virtual board on the fake firmware. The constructor flashes the built volume and ties
 * the driver's entry to its image; Boot() then starts the board, which calls back to dispatch the
 * volume. Programs must therefore be provided before Boot().
 */
#include "tests/support/board_machine.h"

#include <utility>

#include "board/board.h"
#include "driver/driver.h"
#include "tests/fake/folders.h"

namespace fake {
namespace {

// Adds to the caller's list, so whatever a test leaves out stays out.
MachineOptions WithoutWhatTheBoardBrings(MachineOptions options) {
  options.without.push_back(VendorKeyProtocol::kGuid);
  options.without.push_back(EFI_CONSOLE_CONTROL_PROTOCOL::kGuid);
  return options;
}

}  // namespace

BoardMachine::BoardMachine(MachineOptions options)
    : Machine{WithoutWhatTheBoardBrings(std::move(options))} {
  firmware().Flash(ReadHostFile(BuildPath("board.fv")));
  Provide("setup.efi", {.entry = driver::Main, .is_driver = true});
}

void BoardMachine::Provide(std::string_view image_name, Program program) {
  images().AddForMarker(ReadHostFile(BuildPath(image_name)), std::move(program));
}

Volume& BoardMachine::AddBootableVolume(const DevicePath& path, const std::u16string& label) {
  // The label is captured by value because the loader runs long after this call.
  const auto loader = [this, label](EFI_HANDLE) {
    booted_.push_back(label);
    Halt();
    return EFI_SUCCESS;
  };
  Volume& volume = Add<Volume>(path, label);
  volume.AddFile(u"\\EFI\\BOOT\\BOOTX64.EFI", images().Add({loader}));
  return volume;
}

void BoardMachine::Boot() {
  Start([this] { board::Main(image(), [this] { firmware().Dispatch(); }); });
}

void BoardMachine::Reboot() {
  PowerCycle();
  Boot();
}

}  // namespace fake

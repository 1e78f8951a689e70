// A fake machine with the board's setup data and factory settings, ready to load the whole driver.
#pragma once

#include <string>
#include <vector>

#include "engine/front_end.h"
#include "platform/protocols/post_screen_services.h"
#include "platform/uefi/load_option.h"
#include "platform/variables/password_variable.h"
#include "platform/variables/setup_variable.h"
#include "tests/fake/machine.h"

namespace fake {

class DriverMachine : public Machine {
 public:
  // What a boot option's program does once it has noted that it ran.
  enum class Loader { kTakesOver, kFails };

  explicit DriverMachine(MachineOptions options = {});

  // Settings; to be changed before the driver is loaded.
  void SetTimeout(uint16_t seconds);
  void EraseTimeout();
  void SetSetupByte(uint8_t SetupVariable::* field, uint8_t value);
  void SetLogoMode(LogoMode mode);
  // In upper case; an empty text is no password.
  void SetPasswords(std::u16string_view user, std::u16string_view administrator);
  // Cuts the password variable short, or lengthens it with zeros, as damaged storage might.
  void ResizePasswordVariable(size_t size);
  // Stores the picture as a BMP file in the firmware volume.
  void SetPicture(const EFI_GUID& file, int width, int height, uint32_t color);
  // Makes Boot#### and appends it to BootOrder. Returns the variable's value.
  Bytes AddBootOption(uint16_t number, Loader loader = Loader::kTakesOver,
                      uint32_t attributes = LOAD_OPTION_ACTIVE);

  EFI_STATUS LoadDriver();
  // The operations of the loaded driver.
  POST_SCREEN_SERVICES_PROTOCOL& services();
  // Loads the driver if need be, and starts the POST and boot phase, with a stand-in for setup.
  void StartPost(engine::FrontEnd* setup = nullptr);

  // What the phase has returned, if it has.
  const std::optional<EFI_STATUS>& post_result() const { return post_result_; }
  // The options whose programs have run, in order. A loader that takes over halts the machine.
  const std::vector<uint16_t>& booted() const { return booted_; }

 private:
  template <typename Record, typename Change>
  void ChangeVariable(const VariableId& id, Change change);

  std::optional<EFI_STATUS> post_result_;
  std::vector<uint16_t> booted_;
};

}  // namespace fake

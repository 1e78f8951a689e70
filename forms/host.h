// What the forms need from the engine above them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/base/status.h"

namespace forms {

class Host {
 public:
  // Only the user password was entered, while an administrator password exists.
  virtual bool HasUserAccessOnly() = 0;
  // Turns a zero-filled password text into its stored form, in place.
  virtual void EncodePassword(std::span<uint8_t> password) = 0;

  // A box with one OK button.
  virtual EFI_STATUS ShowMessageBox(const std::u16string& title, const std::u16string& text) = 0;

  // Looks the boot-override option up again among the boot options; false when it is gone.
  virtual bool RelinkBootOverrideOption() = 0;

  virtual bool IsSetupRunning() = 0;
  // Sets the POST screen up unless that has been done.
  virtual void EnsurePostScreen() = 0;
  // Runs the setup for another driver's SendForm: rewrites the version strings, resets the console
  // input, stops the POST key timer, and leaves the request to enter setup as it found it.
  virtual EFI_STATUS RunSetupForCaller() = 0;

 protected:
  ~Host() = default;
};

// A host must be connected before anything else in forms/ is used.
void ConnectHost(Host& host);
Host& GetHost();

}  // namespace forms

// What the forms need from the engine above them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "forms/model/variable.h"
#include "platform/base/bytes.h"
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
  // A box without buttons that closes by itself.
  virtual EFI_STATUS ShowInfoBox(const std::u16string& title, const std::u16string& text,
                                 size_t seconds) = 0;

  // `order` is the variable of the boot, driver or legacy order.
  // Whether the number names an option that is neither active nor hidden. Not asked of legacy ones.
  virtual bool IsOptionDisabled(VariableIndex order, uint16_t number) = 0;
  // The number that stands for a disabled entry. The legacy order shares that of the boot order.
  virtual uint16_t DisabledNumber(VariableIndex order) = 0;
  // The whole cached image after `value` was chosen for the entry at byte `offset`.
  virtual Bytes ChangeOrderEntry(VariableIndex order, uint16_t value, size_t offset) = 0;
  // The platform's default legacy order, fitted to today's groups; empty when it does not fit.
  virtual Bytes BuildDefaultLegacyDevOrder(ByteSpan stored_default) = 0;

  // The hooks of the same names.
  virtual void OnValueChanged() = 0;
  virtual void OnDefaultsPrepared() = 0;
  virtual void OnUserDefaultsRestored() = 0;

  // Whether the engine is in setup, in the boot menu or booting.
  virtual bool IsPastSetupEntry() = 0;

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

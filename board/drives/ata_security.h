// The security feature of one modelled drive, after the ATA command set. Its passwords outlast a
// power cycle; being unlocked or frozen does not.
#pragma once

#include <array>
#include <string>

#include "platform/base/bytes.h"
#include "platform/protocols/drive_security.h"

namespace board {

class AtaSecurity {
 public:
  // The drive comes up locked when it has a user password.
  explicit AtaSecurity(uint32_t port);

  // The kDrive... bits of the security status and of the feature word.
  uint16_t Status() const;
  uint32_t Features() const;

  // A password is the 32 bytes that the command carries.
  EFI_STATUS SetPassword(DrivePasswordType type, ByteSpan password);
  EFI_STATUS Unlock(DrivePasswordType type, ByteSpan password);
  EFI_STATUS DisablePassword(DrivePasswordType type, ByteSpan password);
  EFI_STATUS FreezeLock();
  // Only what an erase does to the security state: it ends with no password and unlocked.
  EFI_STATUS EraseUnit(DrivePasswordType type, ByteSpan password);

 private:
  using Digest = std::array<uint8_t, 32>;

  static Digest DigestOf(ByteSpan password);
  bool Has(DrivePasswordType type) const;
  bool Accepts(DrivePasswordType type, ByteSpan password);
  EFI_STATUS Store() const;

  std::u16string variable_name_;
  // SHA-256 by password type; all zero for none.
  std::array<Digest, 2> digests_;
  bool locked_;
  bool frozen_ = false;
  int tries_left_ = 5;
};

}  // namespace board

/*
 * Keeps one drive's passwords as digests in a variable, and its locked, frozen and try-counting
 * state in memory. Unlocking, disabling and erasing go through Accepts(), whereas SetPassword()
 * asks for no old password but needs the drive unlocked and unfrozen. Changes to the digests are
 * written out at once by Store().
 */
#include "board/drives/ata_security.h"

#include <bearssl/bearssl_hash.h>

#include "board/variables.h"
#include "platform/base/format.h"
#include "platform/runtime/library_guard.h"

namespace board {

// The order of the members matters: the name is needed to read the digests, and Has() looks at the
// digests to set locked_. Without a stored variable the drive has no passwords and starts
// unlocked.
AtaSecurity::AtaSecurity(uint32_t port)
    : variable_name_{FormatString(u"DrivePasswords%d", port)},
      digests_{ReadVariable<decltype(digests_)>({variable_name_, kBoardGuid}).ValueOr({})},
      locked_{Has(DrivePasswordType::kUser)} {}

AtaSecurity::Digest AtaSecurity::DigestOf(ByteSpan password) {
  const LibraryGuard guard;
  br_sha256_context hash;
  br_sha256_init(&hash);
  br_sha256_update(&hash, password.data(), password.size());
  Digest digest;
  br_sha256_out(&hash, digest.data());
  return digest;
}

bool AtaSecurity::Has(DrivePasswordType type) const {
  return !IsAllZero(digests_[static_cast<size_t>(type)]);
}

bool AtaSecurity::Accepts(DrivePasswordType type, ByteSpan password) {
  // A frozen or exhausted drive refuses even the right password. User and master attempts share
  // the counter, and a match does not refill it.
  if (frozen_ || tries_left_ == 0) return false;
  if (digests_[static_cast<size_t>(type)] == DigestOf(password)) return true;
  --tries_left_;
  return false;
}

EFI_STATUS AtaSecurity::Store() const {
  return WriteVariable({variable_name_, kBoardGuid}, kStored, BytesOf(digests_));
}

uint16_t AtaSecurity::Status() const {
  return kDriveSecuritySupported | (Has(DrivePasswordType::kUser) ? kDriveSecurityEnabled : 0) |
         (locked_ ? kDriveLocked : 0) | (frozen_ ? kDriveFrozen : 0) |
         (tries_left_ == 0 ? kDriveTriesExpired : 0);
}

uint32_t AtaSecurity::Features() const {
  return (Has(DrivePasswordType::kUser) ? kDriveUserPasswordInstalled : 0) |
         (Has(DrivePasswordType::kMaster) ? kDriveMasterPasswordInstalled : 0);
}

EFI_STATUS AtaSecurity::SetPassword(DrivePasswordType type, ByteSpan password) {
  if (locked_ || frozen_) return EFI_DEVICE_ERROR;
  // The lock state is left alone, so a new user password locks the drive only when the object is
  // next built.
  digests_[static_cast<size_t>(type)] = DigestOf(password);
  return Store();
}

EFI_STATUS AtaSecurity::Unlock(DrivePasswordType type, ByteSpan password) {
  if (!Accepts(type, password)) return EFI_DEVICE_ERROR;
  locked_ = false;
  return EFI_SUCCESS;
}

EFI_STATUS AtaSecurity::DisablePassword(DrivePasswordType type, ByteSpan password) {
  if (locked_ || !Accepts(type, password)) return EFI_DEVICE_ERROR;
  digests_ = {};
  return Store();
}

EFI_STATUS AtaSecurity::FreezeLock() {
  if (locked_) return EFI_DEVICE_ERROR;
  frozen_ = true;
  return EFI_SUCCESS;
}

EFI_STATUS AtaSecurity::EraseUnit(DrivePasswordType type, ByteSpan password) {
  // Unlike DisablePassword(), this works on a locked drive.
  if (!Accepts(type, password)) return EFI_DEVICE_ERROR;
  locked_ = false;
  digests_ = {};
  return Store();
}

}  // namespace board

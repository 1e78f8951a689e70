// The ATA commands that the driver sends, and the data block of those that carry a password.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ata {

enum Command : uint8_t {
  kIdentifyDevice = 0xEC,
  kSetFeatures = 0xEF,
  kSecuritySetPassword = 0xF1,
  kSecurityErasePrepare = 0xF3,
  kSecurityEraseUnit = 0xF4,
  kSecurityDisablePassword = 0xF6,
};

inline constexpr size_t kPasswordSize = 32;

struct PasswordBlock {
  static constexpr uint16_t kMasterPassword = 1 << 0;

  uint16_t control = 0;
  uint8_t password[kPasswordSize] = {};
  uint8_t reserved[478] = {};
};
static_assert(sizeof(PasswordBlock) == 512);

}  // namespace ata

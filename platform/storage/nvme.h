// The NVMe admin commands that tell what a drive is and that format it, and their data.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/result.h"
#include "platform/uefi/protocols/nvm_express_pass_thru.h"

namespace nvme {

enum Opcode : uint8_t { kIdentify = 0x06, kFormatNvm = 0x80 };
enum IdentifyKind : uint32_t { kIdentifyNamespace = 0, kIdentifyController = 1 };
enum class SecureErase : uint32_t { kUserData = 1, kCryptographic = 2 };

inline constexpr size_t kIdentifySize = 4096;

// Each is the start of its identify data.

struct ControllerData {
  static constexpr uint16_t kFormatSupported = 1 << 1;    // In `optional_commands`.
  static constexpr uint8_t kCryptographicErase = 1 << 2;  // In `format_attributes`.

  uint8_t bytes_0[24];
  uint8_t model[40];
  uint8_t bytes_64[192];
  uint16_t optional_commands;
  uint8_t bytes_258[266];
  uint8_t format_attributes;
};
static_assert(offsetof(ControllerData, optional_commands) == 256);
static_assert(offsetof(ControllerData, format_attributes) == 524);

struct NamespaceData {
  struct LbaFormat {
    uint16_t metadata_size;
    uint8_t log2_block_size;
    uint8_t performance;
  };

  // In bytes; it saturates.
  uint64_t Capacity() const;

  uint64_t size;
  uint64_t capacity_in_blocks;  // 0 for an inactive namespace.
  uint8_t bytes_16[10];
  uint8_t format_in_use;
  uint8_t bytes_27[2];
  uint8_t protection_in_use;
  uint8_t bytes_30[98];
  LbaFormat formats[64];
};
static_assert(offsetof(NamespaceData, format_in_use) == 26);
static_assert(offsetof(NamespaceData, protection_in_use) == 29);
static_assert(offsetof(NamespaceData, formats) == 128);

using PassThru = EFI_NVM_EXPRESS_PASS_THRU_PROTOCOL;

Result<ControllerData> IdentifyController(PassThru& controller, uint32_t namespace_id);
Result<NamespaceData> IdentifyNamespace(PassThru& controller, uint32_t namespace_id);

// Erases the namespace, and keeps the block size, metadata and protection that `data` shows.
EFI_STATUS Format(PassThru& controller, uint32_t namespace_id, const NamespaceData& data,
                  SecureErase erase);

}  // namespace nvme

// The payload of the device-path node that names a partition.
#pragma once

#include <cstdint>

#include "platform/base/guid.h"

enum class PartitionFormat : uint8_t { kMbr = 1, kGpt = 2 };
enum class SignatureType : uint8_t { kNone = 0, kMbr = 1, kGuid = 2 };

struct [[gnu::packed]] HardDriveNode {
  uint32_t partition_number;
  uint64_t partition_start;
  uint64_t partition_size;
  EFI_GUID signature;  // An MBR signature fills only the first field.
  PartitionFormat format;
  SignatureType signature_type;
};
static_assert(sizeof(HardDriveNode) == 38);

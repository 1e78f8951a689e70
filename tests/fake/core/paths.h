// Device paths of the fake machine's devices.
#pragma once

#include "platform/uefi/device_path.h"

namespace fake {

// A caller's path without its end node. The walk trusts the path as a real firmware does, so the
// sanitizer reports one that has no end.
ByteSpan NodesOf(const void* path);

DevicePath PciPath(uint8_t device, uint8_t function = 0);
DevicePath UsbPath(uint8_t port);
DevicePath SataPath(uint16_t port);
// A partition of a GPT disk; `signature` is its unique GUID.
DevicePath PartitionPath(DevicePath disk, uint32_t number, const EFI_GUID& signature);

}  // namespace fake

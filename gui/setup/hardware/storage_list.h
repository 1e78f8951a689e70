// The drives on the board's eight SATA ports and in its M.2 socket.
#pragma once

#include <optional>
#include <string>

#include "platform/hardware/pci_config.h"
#include "platform/uefi/device_path.h"

namespace setup {

inline constexpr size_t kStorageSlotCount = 9;
inline constexpr size_t kM2StorageSlot = 8;

// Once for each entry into setup.
void BuildStorageList();

// The port's name and what is on it; empty before the list is built.
std::u16string GetStorageText(size_t slot);

// Whether a drive hangs on a storage controller in an expansion slot.
bool IsAddInStorageController(const DevicePath& drive);

// The device on bus 0 that a path leads through.
std::optional<hardware::PciAddress> FirstPciDeviceOf(const DevicePath& path);

}  // namespace setup

// Booting one thing. These return only when it could not be started or has given control back.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/boot/option_records.h"
#include "platform/base/bytes.h"
#include "platform/base/guid.h"
#include "platform/base/status.h"
#include "platform/uefi/device_path.h"

namespace engine {

// The firmware file of the built-in shell.
inline constexpr EFI_GUID kShellFile = "C57AD6B7-0515-40A8-9D21-551652854E37"_guid;

// `remaining_order` is the rest of BootOrder from this option on; its legacy groups get the BBS
// priorities after the option's own.
EFI_STATUS BootOptionByNumber(uint16_t number, std::span<const uint16_t> remaining_order = {});

// Try the file in every firmware volume, or on every file system, until one launch succeeds.
EFI_STATUS BootFirmwareFile(const EFI_GUID& file);
EFI_STATUS BootRemovableFile(std::u16string_view file_path);

// Launches the option with BootCurrent set to its number.
EFI_STATUS LaunchAsBootCurrent(const BOOT_OPTION& option);

enum class FailureCodes { kSilent, kReport };
EFI_STATUS LaunchBootOption(const DevicePath& path, ByteSpan optional_data, FailureCodes codes);

}  // namespace engine

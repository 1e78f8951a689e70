// Tells the compatibility module in which order to try its devices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/boot/option_records.h"
#include "platform/base/status.h"

namespace engine {

// Ranks the enabled devices of the legacy options among `order`, group after group.
EFI_STATUS SetBbsPrioritiesForBoot(std::span<const uint16_t> order);

// Ranks one device first, and the others behind it as BootOrder has them.
EFI_STATUS PrioritizeLegacyMember(const BOOT_OPTION& option, size_t member);

}  // namespace engine

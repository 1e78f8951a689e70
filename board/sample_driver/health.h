// The sample card's names and health. A new card's index needs a repair, once.
#pragma once

#include "platform/uefi/protocols/component_name.h"
#include "platform/uefi/protocols/driver_health.h"

namespace board::sample {

EFI_DRIVER_HEALTH_PROTOCOL MakeDriverHealth();
EFI_COMPONENT_NAME2_PROTOCOL MakeComponentName();

}  // namespace board::sample

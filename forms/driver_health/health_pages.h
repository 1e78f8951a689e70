// The lines and actions of the driver-health pages: the drivers that report their health, and the
// controllers of the one that the user chose.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "forms/model/control.h"
#include "platform/base/status.h"
#include "platform/uefi/protocols/driver_health.h"

namespace forms {

struct DRIVER_HEALTH_CONTROLLER {
  EFI_HANDLE controller = nullptr;
  EFI_HANDLE child = nullptr;  // Null for the controller itself.
  EFI_DRIVER_HEALTH_STATUS status{};
};

// The name and overall health of the n-th driver; nothing when there are fewer.
std::optional<std::u16string> GetDriverHealthDriverText(size_t n);

// Lists the controllers of the n-th driver and stores their number in DrvHealthCtrlCnt.
EFI_STATUS RefreshDriverHealthControllers(size_t n);
const std::vector<DRIVER_HEALTH_CONTROLLER>& DriverHealthControllers();

// The name and present health of the n-th listed controller.
std::optional<std::u16string> GetDriverHealthControllerText(size_t n);

// Does what the n-th listed controller's health calls for. When that is configuration, `control`
// is made to lead to the driver's form.
void ProcessDriverHealthController(SETUP_CONTROL& control, size_t n);

}  // namespace forms

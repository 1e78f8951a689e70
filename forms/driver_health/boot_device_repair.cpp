#include "forms/driver_health/boot_device_repair.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/driver_health.h"
#include "platform/uefi/protocols/form_browser.h"

namespace forms {
namespace {

// Those who have opened a protocol of the handle in order to drive it, or for a child of it.
std::vector<EFI_OPEN_PROTOCOL_INFORMATION_ENTRY> ManagingUsers(EFI_HANDLE handle) {
  constexpr uint32_t kManaging =
      EFI_OPEN_PROTOCOL_BY_DRIVER | EFI_OPEN_PROTOCOL_BY_CHILD_CONTROLLER;
  std::vector<EFI_OPEN_PROTOCOL_INFORMATION_ENTRY> users;
  for (const EFI_GUID& protocol : ProtocolsOnHandle(handle)) {
    for (const auto& user : ProtocolUsers(handle, protocol)) {
      if (user.Attributes & kManaging) users.push_back(user);
    }
  }
  return users;
}

// Whether following the users of `handle`, and their users in turn, leads to `target`.
bool HandleOpenedBelow(EFI_HANDLE handle, EFI_HANDLE target) {
  std::vector<EFI_HANDLE> reached{handle};
  for (size_t next = 0; next < reached.size(); ++next) {
    for (const auto& user : ManagingUsers(reached[next])) {
      if (user.AgentHandle == target || user.ControllerHandle == target) return true;
      if (std::count(reached.begin(), reached.end(), user.AgentHandle) == 0) {
        reached.push_back(user.AgentHandle);
      }
    }
  }
  return false;
}

bool Manages(EFI_HANDLE driver, EFI_HANDLE device) {
  return HandleOpenedBelow(device, driver) || HandleOpenedBelow(driver, device);
}

std::optional<EFI_DRIVER_HEALTH_STATUS> HealthOf(EFI_DRIVER_HEALTH_PROTOCOL& driver,
                                                 EFI_HANDLE device) {
  EFI_DRIVER_HEALTH_STATUS health{};
  if (Failed(driver.GetHealthStatus(&driver, device, nullptr, &health, nullptr, nullptr))) {
    return std::nullopt;
  }
  return health;
}

// Null when no driver of the device reports on it.
EFI_DRIVER_HEALTH_PROTOCOL* FindHealthDriver(EFI_HANDLE device) {
  for (EFI_HANDLE handle : LocateHandles<EFI_DRIVER_HEALTH_PROTOCOL>()) {
    auto* driver = HandleProtocol<EFI_DRIVER_HEALTH_PROTOCOL>(handle);
    if (driver && Manages(handle, device) && HealthOf(*driver, device)) return driver;
  }
  return nullptr;
}

EFI_STATUS RepairIfRequired(EFI_DRIVER_HEALTH_PROTOCOL& driver, EFI_HANDLE device) {
  // A repair may have to ask the user.
  if (!IsProtocolInstalled(EFI_FORM_BROWSER2_PROTOCOL::kGuid)) return EFI_NOT_FOUND;
  if (HealthOf(driver, device) == EfiDriverHealthStatusRepairRequired &&
      Failed(driver.Repair(&driver, device, nullptr, nullptr))) {
    return EFI_UNSUPPORTED;
  }
  return HealthOf(driver, device) == EfiDriverHealthStatusHealthy ? EFI_SUCCESS : EFI_UNSUPPORTED;
}

}  // namespace

EFI_STATUS CheckBootDeviceHealth(const DevicePath& path) {
  // A file lies on a partition, but the one who knows what is wrong drives the controller above it.
  for (DevicePath rest = path; !rest.Empty(); rest = rest.Parent()) {
    const auto device = LocateDevicePath(EFI_DEVICE_PATH_PROTOCOL::kGuid, rest);
    if (!device || !device->remaining.Empty()) continue;
    if (auto* driver = FindHealthDriver(device->handle)) {
      return RepairIfRequired(*driver, device->handle);
    }
  }
  return EFI_UNSUPPORTED;
}

}  // namespace forms

#include "forms/driver_health/health_pages.h"

#include "forms/front_end.h"
#include "forms/model/setup_model.h"
#include "forms/values/value_cache.h"
#include "platform/base/format.h"
#include "platform/base/instance.h"
#include "platform/hii/strings.h"
#include "platform/protocols/post_screen_services.h"
#include "platform/uefi/device_path_text.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/component_name.h"
#include "platform/variables/boot_variables.h"
#include "resources/strings/driver_health.h"

namespace forms {
namespace {

constexpr size_t kMaxMessages = 15;
constexpr uint8_t kFirstButton = 0;

// By health status.
constexpr EFI_STRING_ID kHealthTexts[] = {
    str::HealthHealthy, str::HealthRepairRequired,    str::HealthConfigurationRequired,
    str::HealthFailed,  str::HealthReconnectRequired, str::HealthRebootRequired};

struct ControllerList {
  // The handle is kept rather than the interface, since the driver may be unloaded.
  EFI_HANDLE driver = nullptr;
  std::vector<DRIVER_HEALTH_CONTROLLER> entries;
};

// What a driver has to say about a controller.
struct HealthReport {
  EFI_DRIVER_HEALTH_STATUS status{};
  std::u16string messages;
  EFI_HII_HANDLE form = nullptr;
};

EFI_HANDLE NthHealthDriver(size_t n) {
  const std::vector<EFI_HANDLE> drivers = LocateHandles<EFI_DRIVER_HEALTH_PROTOCOL>();
  return n < drivers.size() ? drivers[n] : nullptr;
}

EFI_DRIVER_HEALTH_PROTOCOL* CurrentDriverHealth() {
  return HandleProtocol<EFI_DRIVER_HEALTH_PROTOCOL>(Instance<ControllerList>().driver);
}

// Updates the entry's status; false when the driver knows nothing about it.
bool QueryHealth(EFI_DRIVER_HEALTH_PROTOCOL* driver, DRIVER_HEALTH_CONTROLLER& entry) {
  return driver && Succeeded(driver->GetHealthStatus(driver, entry.controller, entry.child,
                                                     &entry.status, nullptr, nullptr));
}

void CollectDriverHealthControllers(EFI_DRIVER_HEALTH_PROTOCOL* driver,
                                    std::vector<DRIVER_HEALTH_CONTROLLER>& entries) {
  const auto append_if_known = [&](DRIVER_HEALTH_CONTROLLER entry) {
    if (!QueryHealth(driver, entry)) return false;
    entries.push_back(entry);
    return true;
  };
  const std::vector<EFI_HANDLE> handles = LocateAllHandles();
  for (EFI_HANDLE controller : handles) {
    if (!append_if_known({controller})) continue;
    for (EFI_HANDLE child : handles) append_if_known({controller, child});
  }
}

// The name of the entry's controller, or without one that of the driver, in its first language.
std::optional<std::u16string> ComponentName(EFI_HANDLE driver,
                                            const DRIVER_HEALTH_CONTROLLER& entry) {
  auto* names = HandleProtocol<EFI_COMPONENT_NAME2_PROTOCOL>(driver);
  if (!names) return std::nullopt;
  const std::string_view languages = ViewOf(names->SupportedLanguages);
  const std::string language{languages.substr(0, languages.find(';'))};
  const char16_t* name = nullptr;
  const EFI_STATUS status =
      entry.controller
          ? names->GetControllerName(names, entry.controller, entry.child, language.c_str(), &name)
          : names->GetDriverName(names, language.c_str(), &name);
  if (Failed(status) || !name) return std::nullopt;
  return name;
}

uintptr_t NumberOf(EFI_HANDLE handle) { return reinterpret_cast<uintptr_t>(handle); }

std::u16string HealthLine(const std::u16string& name, EFI_DRIVER_HEALTH_STATUS status) {
  if (status >= std::size(kHealthTexts)) return name;
  return FormatString(u"%s     %s", name, GetLocalizedString(kHealthTexts[status]));
}

// True when the user chose the first button.
bool ShowHealthBox(const std::u16string& text, uint32_t box_type) {
  auto* services = LocateProtocol<POST_SCREEN_SERVICES_PROTOCOL>();
  uint8_t choice = UINT8_MAX;
  return services &&
         Succeeded(services->ShowMessageBox(GetLocalizedString(str::DriverHealth).c_str(),
                                            text.c_str(), box_type, &choice)) &&
         choice == kFirstButton;
}

std::optional<HealthReport> GetReport(EFI_DRIVER_HEALTH_PROTOCOL& driver,
                                      const DRIVER_HEALTH_CONTROLLER& entry) {
  HealthReport report;
  EFI_DRIVER_HEALTH_HII_MESSAGE* messages = nullptr;
  if (Failed(driver.GetHealthStatus(&driver, entry.controller, entry.child, &report.status,
                                    &messages, &report.form))) {
    return std::nullopt;
  }
  const PoolPtr<EFI_DRIVER_HEALTH_HII_MESSAGE> owner{messages};
  for (size_t i = 0; messages && i < kMaxMessages && messages[i].HiiHandle; ++i) {
    const std::u16string text = GetLocalizedString(messages[i].HiiHandle, messages[i].StringId);
    if (!text.empty()) report.messages += text + u'\n';
  }
  return report;
}

// Hangs the driver's first form below the page of `control`, and makes the control lead there.
void LinkToForm(SETUP_CONTROL& control, EFI_HII_HANDLE form) {
  for (SETUP_PAGE& page : PageList()) {
    if (!page.IsBound() || page.handle != form) continue;
    control.destination_page = page.page_id;
    page.flags.not_listed = false;
    page.parent_id = control.page_id;
    return;
  }
}

void ShowReport(SETUP_CONTROL& control, EFI_DRIVER_HEALTH_PROTOCOL& driver,
                const DRIVER_HEALTH_CONTROLLER& entry) {
  const std::optional<HealthReport> report = GetReport(driver, entry);
  if (!report) return;
  if (!report->messages.empty()) ShowHealthBox(report->messages, kBoxOk);
  if (report->status == EfiDriverHealthStatusConfigurationRequired) {
    LinkToForm(control, report->form);
  }
}

// A repair, and the drivers that a reconnect starts, may show progress of their own.
EFI_STATUS Repair(EFI_DRIVER_HEALTH_PROTOCOL& driver, const DRIVER_HEALTH_CONTROLLER& entry) {
  return GetFrontEnd().LendScreen(
      [&] { return driver.Repair(&driver, entry.controller, entry.child, nullptr); });
}

void OfferReconnect(EFI_HANDLE controller) {
  if (!ShowHealthBox(GetLocalizedString(str::ProceedWithReconnect), kBoxOkCancel)) return;
  GetFrontEnd().LendScreen([controller] {
    RETURN_IF_FAILED(BootServices().DisconnectController(controller, nullptr, nullptr));
    return BootServices().ConnectController(controller, nullptr, nullptr, /*recursive=*/true);
  });
}

void OfferReboot(EFI_DRIVER_HEALTH_PROTOCOL& driver) {
  if (!ShowHealthBox(GetLocalizedString(str::ProceedWithReboot), kBoxOkCancel)) return;
  // Other repairs may need a restart as well, and this one can serve them all.
  for (const DRIVER_HEALTH_CONTROLLER& entry : DriverHealthControllers()) {
    if (entry.status == EfiDriverHealthStatusRepairRequired) Repair(driver, entry);
  }
  RuntimeServices().ResetSystem(EfiResetCold, EFI_SUCCESS, 0, nullptr);
}

}  // namespace

std::optional<std::u16string> GetDriverHealthDriverText(size_t n) {
  EFI_HANDLE driver = NthHealthDriver(n);
  if (!driver) return std::nullopt;

  DRIVER_HEALTH_CONTROLLER whole_driver;
  std::optional<std::u16string> name = ComponentName(driver, whole_driver);
  if (const std::optional<DevicePath> path = DevicePath::OfHandle(driver); path && !name) {
    name = DevicePathToDisplayText(*path);
  }
  if (!name) return FormatString(GetLocalizedString(str::UnnamedHealthDriver), NumberOf(driver));
  if (!QueryHealth(HandleProtocol<EFI_DRIVER_HEALTH_PROTOCOL>(driver), whole_driver)) return name;
  return HealthLine(*name, whole_driver.status);
}

EFI_STATUS RefreshDriverHealthControllers(size_t n) {
  ControllerList& list = Instance<ControllerList>();
  list = {.driver = NthHealthDriver(n)};
  CollectDriverHealthControllers(CurrentDriverHealth(), list.entries);
  const VariableId& count = kHealthControllerCountVariable;
  RETURN_IF_FAILED(WriteVariable(count, kVolatile, BytesOf(uint64_t{list.entries.size()})));
  // The page takes its number of lines from the cache.
  if (const auto index = FindVariable(count.name, count.guid)) RefreshCachedValue(*index);
  return EFI_SUCCESS;
}

const std::vector<DRIVER_HEALTH_CONTROLLER>& DriverHealthControllers() {
  return Instance<ControllerList>().entries;
}

std::optional<std::u16string> GetDriverHealthControllerText(size_t n) {
  ControllerList& list = Instance<ControllerList>();
  if (n >= list.entries.size()) return std::nullopt;
  DRIVER_HEALTH_CONTROLLER& entry = list.entries[n];
  if (!QueryHealth(CurrentDriverHealth(), entry)) return std::nullopt;

  const std::u16string by_handles = FormatString(GetLocalizedString(str::UnnamedHealthController),
                                                 NumberOf(entry.controller), NumberOf(entry.child));
  return HealthLine(ComponentName(list.driver, entry).value_or(by_handles), entry.status);
}

void ProcessDriverHealthController(SETUP_CONTROL& control, size_t n) {
  EFI_DRIVER_HEALTH_PROTOCOL* driver = CurrentDriverHealth();
  if (!driver || n >= DriverHealthControllers().size()) return;
  const DRIVER_HEALTH_CONTROLLER entry = DriverHealthControllers()[n];

  switch (entry.status) {
    case EfiDriverHealthStatusRepairRequired:
      if (Succeeded(Repair(*driver, entry))) ShowReport(control, *driver, entry);
      break;
    case EfiDriverHealthStatusHealthy:
    case EfiDriverHealthStatusConfigurationRequired:
    case EfiDriverHealthStatusFailed: ShowReport(control, *driver, entry); break;
    case EfiDriverHealthStatusReconnectRequired: OfferReconnect(entry.controller); break;
    case EfiDriverHealthStatusRebootRequired: OfferReboot(*driver); break;
  }
}

}  // namespace forms

/*
 * Installs the card's protocols and forms, answers the callbacks of its form, and takes everything
 * down again. Two handles are used: one for the driver's health and names, and the card's
 * controller handle for the device path, the config access and the forms. Callback reacts to
 * answers that have changed, working on the shared Card, on the browser's copy of the cache store,
 * or through a request that the browser carries out. The interfaces live in Driver, which has to
 * exist for as long as they are installed.
 */
#include "board/sample_driver/sample_driver.h"

#include <cstddef>
#include <vector>

#include "board/sample_driver/card.h"
#include "board/sample_driver/health.h"
#include "board/sample_driver/stores.h"
#include "board/sample_driver/tested_forms.h"
#include "platform/base/format.h"
#include "platform/base/instance.h"
#include "platform/hii/hii_protocols.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/form_browser.h"

namespace board {
namespace sample {
namespace {

constexpr EFI_GUID kStatusChanged = "A81C5E07-2D94-4B36-9F5A-C7E3160B8D42"_guid;
constexpr uint8_t kCacheOff = 0;

const EFI_HII_PACKAGE_LIST_HEADER* AsPackageList(ByteSpan bytes) {
  return reinterpret_cast<const EFI_HII_PACKAGE_LIST_HEADER*>(bytes.data());
}

// Changes only the browser's copy; the user may still discard it.
EFI_STATUS SwitchReadAheadOff() {
  auto* const browser = LocateProtocol<EFI_FORM_BROWSER2_PROTOCOL>();
  if (browser == nullptr) return EFI_NOT_FOUND;
  // Built like the body of a configuration string: were read_ahead at offset 3, this would read
  // "OFFSET=3&WIDTH=1&VALUE=00".
  std::u16string change =
      FormatString(u"OFFSET=%x&WIDTH=1&VALUE=00", offsetof(CacheStore, read_ahead));
  // In bytes, with the terminating null.
  size_t size = (change.size() + 1) * sizeof(char16_t);
  return browser->BrowserCallback(browser, &size, change.data(), false, &CacheStore::kGuid,
                                  CacheStore::kName);
}

EFI_STATUS FlushCache() {
  GetCard().status.unwritten = 0;
  // Signalled after the count is cleared, so that whoever reads the status in response finds 0.
  SignalEventGroup(kStatusChanged);
  return EFI_SUCCESS;
}

EFI_STATUS AddTestResults() {
  Card& card = GetCard();
  // The package is replaced at most once. The flag is set only after that has worked, so a failed
  // attempt can be repeated, and HealthMessage does not use the new ids too early.
  if (card.has_been_tested) return EFI_SUCCESS;
  RETURN_IF_FAILED(HiiDatabase()->UpdatePackageList(HiiDatabase(), card.forms,
                                                    AsPackageList(tested::PackageList())));
  card.has_been_tested = true;
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI Callback(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/, EFI_BROWSER_ACTION action,
                           uint16_t question, uint8_t /*type*/, EFI_IFR_TYPE_VALUE* value,
                           EFI_BROWSER_ACTION_REQUEST* request) {
  if (value == nullptr || request == nullptr) return EFI_INVALID_PARAMETER;
  // The browser also calls for other actions, such as opening a form; those are declined.
  if (action != EFI_BROWSER_ACTION_CHANGED) return EFI_UNSUPPORTED;
  switch (question) {
    case kModeQuestion: return value->u8 == kCacheOff ? SwitchReadAheadOff() : EFI_SUCCESS;
    case kFlushQuestion: return FlushCache();
    // Only asks: the browser applies or discards the form after the callback has returned.
    case kApplyQuestion: *request = EFI_BROWSER_ACTION_REQUEST_FORM_APPLY; return EFI_SUCCESS;
    case kUndoQuestion: *request = EFI_BROWSER_ACTION_REQUEST_FORM_DISCARD; return EFI_SUCCESS;
    case kSelfTestQuestion: return AddTestResults();
    default: return EFI_UNSUPPORTED;
  }
}

struct Driver {
  // A null handle is replaced by a new one.
  EFI_STATUS Install(EFI_HANDLE& handle, const EFI_GUID& guid, const void* interface) {
    auto protocol = InstalledProtocol::Install(handle, guid, interface);
    if (!protocol) return protocol.Status();
    // Hands a newly made handle back, so that the next Install with the same variable adds to it.
    handle = protocol->Handle();
    installed.push_back(std::move(*protocol));
    return EFI_SUCCESS;
  }

  DevicePath path = DevicePath{}.Append(NodeKind::kHardwareVendor, BytesOf(kFormsetGuid));
  EFI_HII_CONFIG_ACCESS_PROTOCOL access{ExtractConfig, RouteConfig, Callback};
  EFI_DRIVER_HEALTH_PROTOCOL health = MakeDriverHealth();
  EFI_COMPONENT_NAME2_PROTOCOL names = MakeComponentName();
  // Declared last and so destroyed first, while the interfaces above that its entries refer to
  // still exist.
  std::vector<InstalledProtocol> installed;
};

}  // namespace
}  // namespace sample

EFI_STATUS InstallSampleDriver() {
  RETURN_IF_FAILED(LocateHiiProtocols());
  auto& driver = Instance<sample::Driver>();
  sample::Card& card = sample::GetCard();
  EFI_HANDLE own_handle = nullptr;
  RETURN_IF_FAILED(driver.Install(own_handle, driver.health.kGuid, &driver.health));
  RETURN_IF_FAILED(driver.Install(own_handle, driver.names.kGuid, &driver.names));
  // card.controller starts as null and gets its handle here. IsCard compares against it, and the
  // forms are registered with it below, after the config access is in place.
  RETURN_IF_FAILED(
      driver.Install(card.controller, EFI_DEVICE_PATH_PROTOCOL::kGuid, driver.path.Get()));
  RETURN_IF_FAILED(driver.Install(card.controller, driver.access.kGuid, &driver.access));
  return HiiDatabase()->NewPackageList(HiiDatabase(), sample::AsPackageList(sample::PackageList()),
                                       card.controller, &card.forms);
}

void RemoveSampleDriver() {
  // Null if installation did not get as far as the forms. They go first, since their callbacks
  // lead into the Driver that is destroyed next. With the Card go its handles, the test flag and
  // the unwritten count; the Eeprom variable stays.
  if (const EFI_HII_HANDLE forms = sample::GetCard().forms) {
    HiiDatabase()->RemovePackageList(HiiDatabase(), forms);
  }
  DestroyInstance<sample::Driver>();
  DestroyInstance<sample::Card>();
}

}  // namespace board

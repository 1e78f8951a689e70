/*
 * Lets a test act as a separate forms driver. InstallFormsDriver() puts device path, configuration
 * access and forms on one new handle, and the two store functions let that access answer requests
 * by handing its bytes to the firmware's configuration routing.
 */
#include "tests/support/form_drivers.h"

#include <list>

#include "platform/hii/hii_protocols.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/tables.h"

namespace fake {

EFI_STATUS InstallFormsDriver(EFI_HII_CONFIG_ACCESS_PROTOCOL& access, const EFI_GUID& path_guid,
                              ByteSpan package_list) {
  // A handle keeps pointing at its path for as long as the machine lives.
  static std::list<DevicePath> paths;
  // A list never moves its elements as it grows, so the paths already installed stay valid.
  const DevicePath& path =
      paths.emplace_back(DevicePath{}.Append(NodeKind::kHardwareVendor, BytesOf(path_guid)));
  // Null makes the first installation create the handle; the second adds to it.
  EFI_HANDLE driver = nullptr;
  RETURN_IF_FAILED(BootServices().InstallProtocolInterface(
      &driver, &EFI_DEVICE_PATH_PROTOCOL::kGuid, EFI_NATIVE_INTERFACE,
      const_cast<EFI_DEVICE_PATH_PROTOCOL*>(path.Get())));
  RETURN_IF_FAILED(BootServices().InstallProtocolInterface(
      &driver, &EFI_HII_CONFIG_ACCESS_PROTOCOL::kGuid, EFI_NATIVE_INTERFACE, &access));
  EFI_HII_HANDLE forms = nullptr;
  return HiiDatabase()->NewPackageList(
      HiiDatabase(), reinterpret_cast<const EFI_HII_PACKAGE_LIST_HEADER*>(package_list.data()),
      driver, &forms);
}

EFI_STATUS AnswerFromStore(ByteSpan store, const char16_t* request, const char16_t** progress,
                           char16_t** results) {
  // A null request is turned down here and does not reach the routing.
  if (request == nullptr) return EFI_NOT_FOUND;
  return HiiConfigRouting()->BlockToConfig(HiiConfigRouting(), request, store.data(), store.size(),
                                           results, progress);
}

EFI_STATUS TakeIntoStore(MutableByteSpan store, const char16_t* configuration,
                         const char16_t** progress) {
  // The routing may change the size it is given, so it gets a copy, which is then dropped.
  size_t size = store.size();
  return HiiConfigRouting()->ConfigToBlock(HiiConfigRouting(), configuration, store.data(), &size,
                                           progress);
}

}  // namespace fake

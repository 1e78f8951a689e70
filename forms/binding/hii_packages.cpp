#include "forms/binding/hii_packages.h"

#include "forms/config/config_access.h"
#include "platform/base/byte_reader.h"
#include "platform/base/text.h"
#include "platform/hii/hii_protocols.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/device_path_to_text.h"

namespace forms {
namespace {

constexpr EFI_GUID kToolPackageList = "D37BCD57-ABA1-44E6-A92C-898B158F2F59"_guid;

// Empty when the handle is not, or no longer, installed.
PoolBuffer ExportPackageList(EFI_HII_HANDLE handle) {
  auto* const database = HiiDatabase();
  // A null handle would ask for all the lists there are.
  if (database == nullptr || handle == nullptr) return {};
  size_t size = 0;
  if (database->ExportPackageLists(database, handle, &size, nullptr) != EFI_BUFFER_TOO_SMALL) {
    return {};
  }
  auto list = PoolBuffer::Allocate(size);
  if (!list) return {};
  auto* const header = reinterpret_cast<EFI_HII_PACKAGE_LIST_HEADER*>(list->Data());
  if (Failed(database->ExportPackageLists(database, handle, &size, header))) return {};
  return std::move(*list);
}

}  // namespace

Result<std::vector<EFI_HII_HANDLE>> ListHiiHandles() {
  auto* const database = HiiDatabase();
  if (database == nullptr) return EFI_NOT_FOUND;
  size_t size = 0;
  const EFI_STATUS status =
      database->ListPackageLists(database, EFI_HII_PACKAGE_TYPE_ALL, nullptr, &size, nullptr);
  if (status != EFI_BUFFER_TOO_SMALL) return Failed(status) ? status : EFI_NOT_FOUND;
  std::vector<EFI_HII_HANDLE> handles(size / sizeof(EFI_HII_HANDLE));
  RETURN_IF_FAILED(database->ListPackageLists(database, EFI_HII_PACKAGE_TYPE_ALL, nullptr, &size,
                                              handles.data()));
  return handles;
}

std::optional<FormsPackage> ExportFormPackage(EFI_HII_HANDLE handle) {
  const PoolBuffer list = ExportPackageList(handle);
  ByteReader in{list.Span()};
  in.Skip(sizeof(EFI_HII_PACKAGE_LIST_HEADER));
  while (in.Ok()) {
    const size_t start = in.Position();
    const auto header = in.Read<EFI_HII_PACKAGE_HEADER>();
    if (header.Length < sizeof header || header.Type == EFI_HII_PACKAGE_END) break;
    if (header.Type == EFI_HII_PACKAGE_FORMS)
      return FormsPackage::Parse(list.Span().subspan(start));
    in.Skip(header.Length - sizeof header);
  }
  return std::nullopt;
}

EFI_HII_HANDLE FindHiiHandleByPackageGuid(size_t index) {
  for (const EFI_HII_HANDLE handle : ListHiiHandles().ValueOr({})) {
    const auto header = FromBytes<EFI_HII_PACKAGE_LIST_HEADER>(ExportPackageList(handle).Span());
    if (header.PackageListGuid == kToolPackageList && index-- == 0) return handle;
  }
  return nullptr;
}

Result<std::u16string> GetHandleDevicePathText(EFI_HII_HANDLE handle) {
  const auto driver = GetDriverHandle(handle);
  if (!driver) return driver.Status();
  const auto path = DevicePath::OfHandle(*driver);
  auto* const converter = LocateProtocol<EFI_DEVICE_PATH_TO_TEXT_PROTOCOL>();
  if (!path || converter == nullptr) return EFI_NOT_FOUND;
  const PoolPtr<char16_t> text{converter->ConvertDevicePathToText(path->Get(), false, false)};
  if (!text) return EFI_OUT_OF_RESOURCES;
  return std::u16string{text.get()};
}

}  // namespace forms

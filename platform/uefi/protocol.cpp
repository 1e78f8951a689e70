#include "platform/uefi/protocol.h"

#include "platform/uefi/pool.h"

namespace {

template <typename T>
std::vector<T> TakeArray(T* elements, size_t count) {
  const PoolPtr<T> owner{elements};
  return std::vector<T>(elements, elements + count);
}

std::vector<EFI_HANDLE> SearchHandles(EFI_LOCATE_SEARCH_TYPE how, const EFI_GUID* guid) {
  EFI_HANDLE* handles = nullptr;
  size_t count = 0;
  if (Failed(BootServices().LocateHandleBuffer(how, guid, nullptr, &count, &handles))) return {};
  return TakeArray(handles, count);
}

}  // namespace

void* LocateInterface(const EFI_GUID& guid) {
  void* interface = nullptr;
  return Failed(BootServices().LocateProtocol(&guid, nullptr, &interface)) ? nullptr : interface;
}

void* InterfaceOnHandle(EFI_HANDLE handle, const EFI_GUID& guid) {
  void* interface = nullptr;
  return Failed(BootServices().HandleProtocol(handle, &guid, &interface)) ? nullptr : interface;
}

bool IsProtocolInstalled(const EFI_GUID& guid) {
  void* interface = nullptr;
  return Succeeded(BootServices().LocateProtocol(&guid, nullptr, &interface));
}

bool HandleHasProtocol(EFI_HANDLE handle, const EFI_GUID& guid) {
  void* interface = nullptr;
  return Succeeded(BootServices().HandleProtocol(handle, &guid, &interface));
}

std::vector<EFI_HANDLE> LocateAllHandles() { return SearchHandles(AllHandles, nullptr); }

std::vector<EFI_HANDLE> LocateHandles(const EFI_GUID& guid) {
  return SearchHandles(ByProtocol, &guid);
}

std::vector<EFI_GUID> ProtocolsOnHandle(EFI_HANDLE handle) {
  EFI_GUID** protocols = nullptr;
  size_t count = 0;
  if (Failed(BootServices().ProtocolsPerHandle(handle, &protocols, &count))) return {};
  std::vector<EFI_GUID> guids;
  for (const EFI_GUID* guid : TakeArray(protocols, count)) guids.push_back(*guid);
  return guids;
}

std::vector<EFI_OPEN_PROTOCOL_INFORMATION_ENTRY> ProtocolUsers(EFI_HANDLE handle,
                                                               const EFI_GUID& guid) {
  EFI_OPEN_PROTOCOL_INFORMATION_ENTRY* entries = nullptr;
  size_t count = 0;
  if (Failed(BootServices().OpenProtocolInformation(handle, &guid, &entries, &count))) return {};
  return TakeArray(entries, count);
}

void ConnectAllControllers() {
  for (EFI_HANDLE handle : LocateAllHandles()) {
    BootServices().ConnectController(handle, nullptr, nullptr, true);
  }
}

void SignalProtocolGuid(const EFI_GUID& guid) {
  [[maybe_unused]] const auto for_a_moment = InstalledProtocol::Install(nullptr, guid, nullptr);
}

Result<InstalledProtocol> InstalledProtocol::Install(EFI_HANDLE handle, const EFI_GUID& guid,
                                                     const void* interface) {
  InstalledProtocol installed;
  installed.guid_ = guid;
  installed.interface_ = const_cast<void*>(interface);
  RETURN_IF_FAILED(BootServices().InstallProtocolInterface(&handle, &guid, EFI_NATIVE_INTERFACE,
                                                           installed.interface_));
  installed.handle_ = handle;
  return installed;
}

InstalledProtocol& InstalledProtocol::operator=(InstalledProtocol&& other) noexcept {
  Uninstall();
  handle_ = std::exchange(other.handle_, nullptr);
  guid_ = other.guid_;
  interface_ = other.interface_;
  return *this;
}

void InstalledProtocol::Uninstall() {
  if (!handle_) return;
  BootServices().UninstallProtocolInterface(std::exchange(handle_, nullptr), &guid_, interface_);
}

// Finding, opening and installing protocols. A protocol is a struct with a `kGuid`.
#pragma once

#include <utility>
#include <vector>

#include "platform/base/instance.h"
#include "platform/base/result.h"
#include "platform/uefi/tables.h"

// Both give null when there is no such interface.
void* LocateInterface(const EFI_GUID& guid);
void* InterfaceOnHandle(EFI_HANDLE handle, const EFI_GUID& guid);

template <typename Protocol>
Protocol* LocateProtocol(const EFI_GUID& guid = Protocol::kGuid) {
  return static_cast<Protocol*>(LocateInterface(guid));
}

template <typename Protocol>
Protocol* HandleProtocol(EFI_HANDLE handle, const EFI_GUID& guid = Protocol::kGuid) {
  return static_cast<Protocol*>(InterfaceOnHandle(handle, guid));
}

// For a protocol that is used often and never goes away: searches only until it is found.
template <typename Protocol>
Protocol* KeptProtocol() {
  struct Kept {
    Protocol* interface = nullptr;
  };
  Protocol*& interface = Instance<Kept>().interface;
  if (!interface) interface = LocateProtocol<Protocol>();
  return interface;
}

// These also see marker protocols, whose interface is null.
bool IsProtocolInstalled(const EFI_GUID& guid);
bool HandleHasProtocol(EFI_HANDLE handle, const EFI_GUID& guid);

std::vector<EFI_HANDLE> LocateAllHandles();
std::vector<EFI_HANDLE> LocateHandles(const EFI_GUID& guid);

template <typename Protocol>
std::vector<EFI_HANDLE> LocateHandles() {
  return LocateHandles(Protocol::kGuid);
}

std::vector<EFI_GUID> ProtocolsOnHandle(EFI_HANDLE handle);
std::vector<EFI_OPEN_PROTOCOL_INFORMATION_ENTRY> ProtocolUsers(EFI_HANDLE handle,
                                                               const EFI_GUID& guid);

// Starts every driver on every controller.
void ConnectAllControllers();

// A broadcast: runs the notifications registered for the GUID and leaves nothing installed.
void SignalProtocolGuid(const EFI_GUID& guid);

// An interface that stays installed for as long as this object lives.
class InstalledProtocol {
 public:
  // A null handle asks for a new one.
  static Result<InstalledProtocol> Install(EFI_HANDLE handle, const EFI_GUID& guid,
                                           const void* interface);

  template <typename Protocol>
  static Result<InstalledProtocol> Install(EFI_HANDLE handle, const Protocol* interface) {
    return Install(handle, Protocol::kGuid, interface);
  }

  InstalledProtocol() = default;
  InstalledProtocol(InstalledProtocol&& other) noexcept { *this = std::move(other); }
  InstalledProtocol& operator=(InstalledProtocol&& other) noexcept;
  ~InstalledProtocol() { Uninstall(); }

  explicit operator bool() const { return handle_ != nullptr; }
  EFI_HANDLE Handle() const { return handle_; }
  void Uninstall();

 private:
  EFI_HANDLE handle_ = nullptr;
  EFI_GUID guid_{};
  void* interface_ = nullptr;
};

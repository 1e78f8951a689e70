// The handle database: protocols, their notifications, who has them open, and driver connection.
#pragma once

#include <list>
#include <map>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/tables.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"
#include "tests/fake/core/fault.h"

namespace fake {

class Handles : public Device, public Service<Handles> {
 public:
  using Device::Device;
  void PowerOn() override;

  // Installs on `handle`, or on a new one when that is null, and returns the handle. A protocol
  // that the machine was built without is skipped.
  EFI_HANDLE Install(const EFI_GUID& guid, void* interface, EFI_HANDLE handle = nullptr);
  template <typename Protocol>
  EFI_HANDLE Install(Protocol* interface, EFI_HANDLE handle = nullptr) {
    return Install(Protocol::kGuid, interface, handle);
  }
  EFI_HANDLE InstallDevicePath(const DevicePath& path, EFI_HANDLE handle = nullptr);
  // Takes a protocol, or all of them, off a handle whoever has it open.
  void Remove(EFI_HANDLE handle, const EFI_GUID& guid);
  void Remove(EFI_HANDLE handle);

  // The interface on `handle`, or the oldest one anywhere when that is null. Null if there is none.
  void* Find(const EFI_GUID& guid, EFI_HANDLE handle = nullptr) const;
  template <typename Protocol>
  Protocol* Find(EFI_HANDLE handle = nullptr) const {
    return static_cast<Protocol*>(Find(Protocol::kGuid, handle));
  }
  // The handles that carry a protocol, in the order of installation.
  std::vector<EFI_HANDLE> With(const EFI_GUID& guid) const;
  bool Exists(EFI_HANDLE handle) const;

  // Every protocol installed since power-on, in order, also if it was uninstalled again.
  const std::vector<EFI_GUID>& installations() const { return installations_; }
  // Every handle that ConnectController was called for.
  const std::vector<EFI_HANDLE>& connections() const { return connections_; }
  // Strikes at installations through the boot services.
  Fault& installation_fault() { return installation_fault_; }

  EFI_STATUS LocateDevicePath(const EFI_GUID* guid, const EFI_DEVICE_PATH_PROTOCOL** path,
                              EFI_HANDLE* handle);

 private:
  using Opener = EFI_OPEN_PROTOCOL_INFORMATION_ENTRY;
  struct Entry {
    EFI_HANDLE handle;
    EFI_GUID guid;
    void* interface;
    size_t serial;  // Position in `installations_`, from 1.
    std::vector<Opener> openers;
  };
  struct Registration {
    EFI_GUID guid;
    EFI_EVENT event;
    size_t last_seen_serial = 0;
  };

  // handles.cpp
  EFI_STATUS InstallProtocolInterface(EFI_HANDLE* handle, const EFI_GUID* guid,
                                      EFI_INTERFACE_TYPE type, void* interface);
  EFI_STATUS ReinstallProtocolInterface(EFI_HANDLE handle, const EFI_GUID* guid,
                                        void* old_interface, void* new_interface);
  EFI_STATUS UninstallProtocolInterface(EFI_HANDLE handle, const EFI_GUID* guid, void* interface);
  static EFI_STATUS EFIAPI InstallMultipleProtocolInterfaces(EFI_HANDLE* handle, ...);
  static EFI_STATUS EFIAPI UninstallMultipleProtocolInterfaces(EFI_HANDLE handle, ...);
  EFI_STATUS RegisterProtocolNotify(const EFI_GUID* guid, EFI_EVENT event, void** registration);
  void Add(EFI_HANDLE handle, const EFI_GUID& guid, void* interface);
  Entry* FindEntry(EFI_HANDLE handle, const EFI_GUID& guid);
  bool IsDevicePathInUse(const void* path) const;

  // handle_search.cpp
  void BindSearch(EFI_BOOT_SERVICES& services);
  EFI_STATUS HandleProtocol(EFI_HANDLE handle, const EFI_GUID* guid, void** interface);
  EFI_STATUS LocateProtocol(const EFI_GUID* guid, void* registration, void** interface);
  EFI_STATUS LocateHandle(EFI_LOCATE_SEARCH_TYPE search, const EFI_GUID* guid, void* registration,
                          size_t* size, EFI_HANDLE* handles);
  EFI_STATUS LocateHandleBuffer(EFI_LOCATE_SEARCH_TYPE search, const EFI_GUID* guid,
                                void* registration, size_t* count, EFI_HANDLE** handles);
  EFI_STATUS ProtocolsPerHandle(EFI_HANDLE handle, EFI_GUID*** guids, size_t* count);
  std::vector<EFI_HANDLE> Search(EFI_LOCATE_SEARCH_TYPE search, const EFI_GUID* guid,
                                 void* registration);
  const Entry* NextUnseen(void* registration, bool mark_as_seen);

  // driver_model.cpp
  void BindDriverModel(EFI_BOOT_SERVICES& services);
  EFI_STATUS OpenProtocol(EFI_HANDLE handle, const EFI_GUID* guid, void** interface,
                          EFI_HANDLE agent, EFI_HANDLE controller, uint32_t attributes);
  EFI_STATUS CloseProtocol(EFI_HANDLE handle, const EFI_GUID* guid, EFI_HANDLE agent,
                           EFI_HANDLE controller);
  EFI_STATUS OpenProtocolInformation(EFI_HANDLE handle, const EFI_GUID* guid, Opener** openers,
                                     size_t* count);
  EFI_STATUS ConnectController(EFI_HANDLE controller, const EFI_HANDLE* preferred_drivers,
                               const EFI_DEVICE_PATH_PROTOCOL* remaining_path, bool recursive);
  EFI_STATUS DisconnectController(EFI_HANDLE controller, EFI_HANDLE driver, EFI_HANDLE child);
  // Stops the drivers that hold a protocol; false when somebody still does.
  bool Release(EFI_HANDLE handle, const EFI_GUID& guid);
  std::vector<Opener> OpenersOf(EFI_HANDLE handle, uint32_t attribute) const;

  std::list<Entry> entries_;
  std::map<void*, Registration> registrations_;
  std::list<DevicePath> device_paths_;
  std::vector<EFI_GUID> installations_;
  std::vector<EFI_HANDLE> connections_;
  Fault installation_fault_;
};

}  // namespace fake

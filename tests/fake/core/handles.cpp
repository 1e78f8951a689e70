/*
 * Keeps the handle database as a list of entries, each tying one protocol interface to a handle.
 * Installations end in Add, which numbers the entry and signals the events registered for its
 * GUID. The boot services check the level, the arguments and who still uses a protocol, whereas
 * the public Install and Remove change the list directly. PowerOn empties the database and fills
 * in the service table, including the parts for searching and for the driver model.
 */
#include "tests/fake/core/handles.h"

#include <algorithm>
#include <utility>

#include "tests/fake/core/paths.h"
#include "tests/fake/core/token.h"
#include "tests/fake/core/violation.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

using InterfaceList = std::vector<std::pair<const EFI_GUID*, void*>>;

// Reads pairs of GUID and interface up to a null GUID, which needs no interface after it. The list
// type is Microsoft's because EFIAPI functions take their arguments by that convention.
InterfaceList ReadInterfaceList(__builtin_ms_va_list& arguments) {
  InterfaceList list;
  while (const auto* guid = __builtin_va_arg(arguments, const EFI_GUID*)) {
    list.emplace_back(guid, __builtin_va_arg(arguments, void*));
  }
  return list;
}

}  // namespace

void Handles::PowerOn() {
  entries_.clear();
  registrations_.clear();
  device_paths_.clear();
  installations_.clear();
  connections_.clear();
  EFI_BOOT_SERVICES& services = machine().boot_services();
  Bind<&Handles::InstallProtocolInterface>(services.InstallProtocolInterface);
  Bind<&Handles::ReinstallProtocolInterface>(services.ReinstallProtocolInterface);
  Bind<&Handles::UninstallProtocolInterface>(services.UninstallProtocolInterface);
  Bind<&Handles::RegisterProtocolNotify>(services.RegisterProtocolNotify);
  // These two are variadic static functions, so they are assigned directly and find their object
  // through Current().
  services.InstallMultipleProtocolInterfaces = &InstallMultipleProtocolInterfaces;
  services.UninstallMultipleProtocolInterfaces = &UninstallMultipleProtocolInterfaces;
  BindSearch(services);
  BindDriverModel(services);
}

EFI_HANDLE Handles::Install(const EFI_GUID& guid, void* interface, EFI_HANDLE handle) {
  // The handle comes back unchanged, so it is still null if the caller passed null.
  if (!machine().Offers(guid)) return handle;
  if (!handle) handle = NewToken();
  if (FindEntry(handle, guid)) ReportViolation("a protocol installed twice on one handle");
  Add(handle, guid, interface);
  return handle;
}

EFI_HANDLE Handles::InstallDevicePath(const DevicePath& path, EFI_HANDLE handle) {
  // The installed interface points to this copy. A list keeps it in place as more paths are added,
  // and it is kept until the next PowerOn even if the protocol is removed.
  const DevicePath& copy = device_paths_.emplace_back(path);
  return Install(const_cast<EFI_DEVICE_PATH_PROTOCOL*>(copy.Get()), handle);
}

void Handles::Remove(EFI_HANDLE handle, const EFI_GUID& guid) {
  entries_.remove_if(
      [&](const Entry& entry) { return entry.handle == handle && entry.guid == guid; });
}

void Handles::Remove(EFI_HANDLE handle) {
  entries_.remove_if([&](const Entry& entry) { return entry.handle == handle; });
}

EFI_STATUS Handles::InstallProtocolInterface(EFI_HANDLE* handle, const EFI_GUID* guid,
                                             EFI_INTERFACE_TYPE, void* interface) {
  machine().events().RequireTpl(TPL_NOTIFY, "InstallProtocolInterface");
  if (!handle || !guid) return EFI_INVALID_PARAMETER;
  // A handle passed in must already carry some protocol, but not this one.
  if (*handle && (!Exists(*handle) || FindEntry(*handle, *guid))) return EFI_INVALID_PARAMETER;
  // Struck before anything changes, so a failed call neither creates a handle nor writes to
  // `*handle`.
  if (const EFI_STATUS status = installation_fault_.Next(); Failed(status)) return status;
  if (!*handle) *handle = NewToken();
  Add(*handle, *guid, interface);
  return EFI_SUCCESS;
}

EFI_STATUS Handles::ReinstallProtocolInterface(EFI_HANDLE handle, const EFI_GUID* guid,
                                               void* old_interface, void* new_interface) {
  const EFI_STATUS status = UninstallProtocolInterface(handle, guid, old_interface);
  if (Failed(status)) return status;
  // Add is used directly because the handle may just have lost its only protocol, and
  // InstallProtocolInterface would reject it as unknown. The entry moves to the end with a new
  // serial, so registrations see it as a new installation.
  Add(handle, *guid, new_interface);
  ConnectController(handle, nullptr, nullptr, /*recursive=*/true);
  return EFI_SUCCESS;
}

EFI_STATUS Handles::UninstallProtocolInterface(EFI_HANDLE handle, const EFI_GUID* guid,
                                               void* interface) {
  machine().events().RequireTpl(TPL_NOTIFY, "UninstallProtocolInterface");
  if (!guid || !Exists(handle)) return EFI_INVALID_PARAMETER;
  const Entry* entry = FindEntry(handle, *guid);
  if (!entry || entry->interface != interface) return EFI_NOT_FOUND;
  // Has to come before the removal: if somebody still holds the protocol, the entry must stay as
  // it is.
  if (!Release(handle, *guid)) return EFI_ACCESS_DENIED;
  Remove(handle, *guid);
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI Handles::InstallMultipleProtocolInterfaces(EFI_HANDLE* handle, ...) {
  __builtin_ms_va_list arguments;
  __builtin_ms_va_start(arguments, handle);
  const InterfaceList list = ReadInterfaceList(arguments);
  __builtin_ms_va_end(arguments);
  if (!handle) return EFI_INVALID_PARAMETER;

  Handles& self = Current();
  const EFI_HANDLE original = *handle;
  EFI_STATUS status = EFI_SUCCESS;
  // Notifications wait until every protocol is there.
  self.machine().events().RunAtTpl(TPL_NOTIFY, [&] {
    // Runs at TPL_NOTIFY, the highest level that InstallProtocolInterface accepts without a
    // violation.
    for (size_t i = 0; i < list.size() && !Failed(status); ++i) {
      const auto [guid, interface] = list[i];
      status = *guid == EFI_DEVICE_PATH_PROTOCOL::kGuid && self.IsDevicePathInUse(interface)
                   ? EFI_ALREADY_STARTED
                   : self.InstallProtocolInterface(handle, guid, {}, interface);
      if (!Failed(status)) continue;
      // Undoes the earlier installations: if the third of three fails, `i` is 2 and entries 0 and
      // 1 go. A handle created here is then reset to null for the caller. `installations_` keeps
      // their GUIDs, and events already signalled stay signalled.
      for (size_t done = 0; done < i; ++done) self.Remove(*handle, *list[done].first);
      *handle = original;
    }
  });
  return status;
}

EFI_STATUS EFIAPI Handles::UninstallMultipleProtocolInterfaces(EFI_HANDLE handle, ...) {
  __builtin_ms_va_list arguments;
  __builtin_ms_va_start(arguments, handle);
  const InterfaceList list = ReadInterfaceList(arguments);
  __builtin_ms_va_end(arguments);

  Handles& self = Current();
  for (size_t i = 0; i < list.size(); ++i) {
    if (!Failed(self.UninstallProtocolInterface(handle, list[i].first, list[i].second))) continue;
    // Puts back what was already taken off. The entries return at the end of the list with new
    // serials and no openers, and their registrations are signalled again.
    for (size_t done = 0; done < i; ++done) self.Add(handle, *list[done].first, list[done].second);
    return EFI_INVALID_PARAMETER;
  }
  return EFI_SUCCESS;
}

EFI_STATUS Handles::RegisterProtocolNotify(const EFI_GUID* guid, EFI_EVENT event,
                                           void** registration) {
  machine().events().RequireTpl(TPL_NOTIFY, "RegisterProtocolNotify");
  if (!guid || !registration || !machine().events().Exists(event)) return EFI_INVALID_PARAMETER;
  // A registration ends with its event.
  std::erase_if(registrations_, [this](const auto& entry) {
    return !machine().events().Exists(entry.second.event);
  });
  *registration = NewToken();
  // Until this clean-up happens at a later registration, entries of closed events may remain, so
  // Add checks each event before signalling.
  registrations_.emplace(*registration, Registration{*guid, event});
  return EFI_SUCCESS;
}

void Handles::Add(EFI_HANDLE handle, const EFI_GUID& guid, void* interface) {
  // Recorded first, so that the new size is the serial: the third installation gets 3. The vector
  // does not shrink on removal, so no serial is used twice between power-ons.
  installations_.push_back(guid);
  entries_.push_back({handle, guid, interface, installations_.size(), {}});

  Events& events = machine().events();
  // At the highest level no notification can run inside the loop, where it might register or
  // uninstall something and change the containers. They follow when RunAtTpl returns to the former
  // level.
  events.RunAtTpl(TPL_HIGH_LEVEL, [&] {
    for (const auto& [key, registration] : registrations_) {
      if (registration.guid == guid && events.Exists(registration.event)) {
        events.SignalEvent(registration.event);
      }
    }
  });
}

Handles::Entry* Handles::FindEntry(EFI_HANDLE handle, const EFI_GUID& guid) {
  const auto found = std::ranges::find_if(
      entries_, [&](const Entry& entry) { return entry.handle == handle && entry.guid == guid; });
  return found == entries_.end() ? nullptr : &*found;
}

bool Handles::IsDevicePathInUse(const void* path) const {
  // Compares the nodes byte by byte rather than the pointers, so a second copy of an installed
  // path also counts as in use.
  return std::ranges::any_of(entries_, [&](const Entry& entry) {
    return entry.guid == EFI_DEVICE_PATH_PROTOCOL::kGuid &&
           std::ranges::equal(NodesOf(entry.interface), NodesOf(path));
  });
}

}  // namespace fake

// Opening protocols, and connecting drivers to controllers.

#include <algorithm>

#include "platform/uefi/protocols/driver_binding.h"
#include "tests/fake/core/handles.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

// The ways of opening that keep a protocol from being uninstalled.
constexpr uint32_t kHolding = EFI_OPEN_PROTOCOL_BY_DRIVER | EFI_OPEN_PROTOCOL_EXCLUSIVE |
                              EFI_OPEN_PROTOCOL_BY_CHILD_CONTROLLER;

}  // namespace

void Handles::BindDriverModel(EFI_BOOT_SERVICES& services) {
  Bind<&Handles::OpenProtocol>(services.OpenProtocol);
  Bind<&Handles::CloseProtocol>(services.CloseProtocol);
  Bind<&Handles::OpenProtocolInformation>(services.OpenProtocolInformation);
  Bind<&Handles::ConnectController>(services.ConnectController);
  Bind<&Handles::DisconnectController>(services.DisconnectController);
}

// Checks the arguments, looks the protocol up and then compares the request with the openers on
// record. A request that passes is added to that list, which CloseProtocol, DisconnectController
// and Release work from.
EFI_STATUS Handles::OpenProtocol(EFI_HANDLE handle, const EFI_GUID* guid, void** interface,
                                 EFI_HANDLE agent, EFI_HANDLE controller, uint32_t attributes) {
  machine().events().RequireTpl(TPL_NOTIFY, "OpenProtocol");
  const bool testing = attributes == EFI_OPEN_PROTOCOL_TEST_PROTOCOL;
  const bool by_driver = attributes & EFI_OPEN_PROTOCOL_BY_DRIVER;
  const bool by_child = attributes & EFI_OPEN_PROTOCOL_BY_CHILD_CONTROLLER;
  const bool exclusive = attributes & EFI_OPEN_PROTOCOL_EXCLUSIVE;
  if (!guid || !Exists(handle) || (!interface && !testing)) return EFI_INVALID_PARAMETER;
  // An agent is needed only for the ways of opening that hold the protocol. A plain lookup may
  // come without one, and is then not recorded.
  if ((attributes & kHolding) && !Exists(agent)) return EFI_INVALID_PARAMETER;
  if ((by_driver || by_child) && !Exists(controller)) return EFI_INVALID_PARAMETER;
  if (by_child && controller == handle) return EFI_INVALID_PARAMETER;

  Entry* entry = FindEntry(handle, *guid);
  // Filled in before the openers are checked, so a driver that is told EFI_ALREADY_STARTED still
  // gets the interface.
  if (!testing) *interface = entry ? entry->interface : nullptr;
  if (!entry) return EFI_UNSUPPORTED;
  if (testing || !agent) return EFI_SUCCESS;

  // Repeating an open with the same agent, controller and attributes adds no entry: it raises the
  // count, or is refused for a driver. Otherwise an exclusive opener shuts out drivers and other
  // exclusive openers, and one driver shuts out the next unless that one also asks for exclusive
  // access.
  for (Opener& opener : entry->openers) {
    if (opener.AgentHandle == agent && opener.ControllerHandle == controller &&
        opener.Attributes == attributes) {
      if (by_driver) return EFI_ALREADY_STARTED;
      ++opener.OpenCount;
      return EFI_SUCCESS;
    }
    if ((by_driver || exclusive) && (opener.Attributes & EFI_OPEN_PROTOCOL_EXCLUSIVE)) {
      return EFI_ACCESS_DENIED;
    }
    if (by_driver && !exclusive && (opener.Attributes & EFI_OPEN_PROTOCOL_BY_DRIVER)) {
      return EFI_ACCESS_DENIED;
    }
  }
  // Exclusive access first disconnects the drivers that hold the protocol. It is denied if a
  // holder of any kind is left after that.
  if (exclusive && !Release(handle, *guid)) return EFI_ACCESS_DENIED;
  entry->openers.push_back({agent, controller, attributes, 1});
  return EFI_SUCCESS;
}

EFI_STATUS Handles::CloseProtocol(EFI_HANDLE handle, const EFI_GUID* guid, EFI_HANDLE agent,
                                  EFI_HANDLE controller) {
  machine().events().RequireTpl(TPL_NOTIFY, "CloseProtocol");
  if (!guid || !Exists(handle) || !Exists(agent)) return EFI_INVALID_PARAMETER;
  Entry* entry = FindEntry(handle, *guid);
  if (!entry) return EFI_NOT_FOUND;
  // Drops every entry of this agent and controller, whatever its attributes or OpenCount. After
  // two equal opens, with a count of 2, a single close is enough.
  const size_t closed = std::erase_if(entry->openers, [&](const Opener& opener) {
    return opener.AgentHandle == agent && opener.ControllerHandle == controller;
  });
  return closed != 0 ? EFI_SUCCESS : EFI_NOT_FOUND;
}

// Hands out a copy in pool memory, so later opens and closes do not change what the caller holds.
// Freeing it is up to the caller.
EFI_STATUS Handles::OpenProtocolInformation(EFI_HANDLE handle, const EFI_GUID* guid,
                                            Opener** openers, size_t* count) {
  machine().events().RequireTpl(TPL_NOTIFY, "OpenProtocolInformation");
  const Entry* entry = FindEntry(handle, *guid);
  if (!entry) return EFI_NOT_FOUND;
  *openers = machine().pool().CopyArray(entry->openers);
  *count = entry->openers.size();
  return *openers ? EFI_SUCCESS : EFI_OUT_OF_RESOURCES;
}

EFI_STATUS Handles::ConnectController(EFI_HANDLE controller, const EFI_HANDLE*,
                                      const EFI_DEVICE_PATH_PROTOCOL* remaining_path,
                                      bool recursive) {
  machine().events().RequireTpl(TPL_CALLBACK, "ConnectController");
  if (!Exists(controller)) return EFI_INVALID_PARAMETER;
  // Records the recursive calls too, so children appear after their parent.
  connections_.push_back(controller);

  // Highest version first. A multimap keeps drivers of equal version, in the order in which they
  // were found: versions 10, 16 and 16 run as 16, 16, 10. The list is complete before a driver
  // runs, since Start may install further handles.
  std::multimap<uint32_t, EFI_DRIVER_BINDING_PROTOCOL*, std::greater<>> drivers;
  for (EFI_HANDLE handle : With(EFI_DRIVER_BINDING_PROTOCOL::kGuid)) {
    auto* driver = Find<EFI_DRIVER_BINDING_PROTOCOL>(handle);
    drivers.emplace(driver->Version, driver);
  }

  bool started = false;
  for (const auto& [version, driver] : drivers) {
    if (Failed(driver->Supported(driver, controller, remaining_path))) continue;
    // A driver that starts does not end the search, because others may manage different protocols
    // of the same controller. One success is enough for the final result.
    started |= !Failed(driver->Start(driver, controller, remaining_path));
  }
  if (recursive) {
    // Looks for children only now, so those that the drivers have just created are connected as
    // well. Their results do not affect the returned status.
    for (const Opener& child : OpenersOf(controller, EFI_OPEN_PROTOCOL_BY_CHILD_CONTROLLER)) {
      ConnectController(child.ControllerHandle, nullptr, nullptr, recursive);
    }
  }
  return started ? EFI_SUCCESS : EFI_NOT_FOUND;
}

EFI_STATUS Handles::DisconnectController(EFI_HANDLE controller, EFI_HANDLE driver,
                                         EFI_HANDLE child) {
  machine().events().RequireTpl(TPL_CALLBACK, "DisconnectController");
  if (!Exists(controller)) return EFI_INVALID_PARAMETER;
  std::vector<EFI_HANDLE> stopped;
  // Walks a copy, because Stop normally closes protocols and so changes the list of openers.
  for (const Opener& manager : OpenersOf(controller, EFI_OPEN_PROTOCOL_BY_DRIVER)) {
    const EFI_HANDLE agent = manager.AgentHandle;
    auto* binding = Find<EFI_DRIVER_BINDING_PROTOCOL>(agent);
    // A driver that has opened two protocols of the controller appears twice here, but is stopped
    // once. Agents without a driver binding cannot be stopped and are passed over.
    if (!binding || (driver && agent != driver) || std::ranges::count(stopped, agent)) continue;
    stopped.push_back(agent);

    std::vector<EFI_HANDLE> children;
    for (const Opener& opener : OpenersOf(controller, EFI_OPEN_PROTOCOL_BY_CHILD_CONTROLLER)) {
      if (opener.AgentHandle != agent || (child && opener.ControllerHandle != child)) continue;
      children.push_back(opener.ControllerHandle);
    }
    EFI_STATUS status = EFI_SUCCESS;
    if (!children.empty())
      status = binding->Stop(binding, controller, children.size(), children.data());
    // The children go first, as the driver can let go of the controller only when they are gone. A
    // failure ends the whole call, and drivers not yet reached stay connected.
    if (!Failed(status) && !child) status = binding->Stop(binding, controller, 0, nullptr);
    if (Failed(status)) return status;
  }
  return EFI_SUCCESS;
}

// Asks each driver that holds the protocol to stop, and then looks at the list afresh. The status
// of each disconnect is not needed: a driver that refused still has its entry, and that makes the
// result false.
bool Handles::Release(EFI_HANDLE handle, const EFI_GUID& guid) {
  for (const Opener& opener : std::vector{FindEntry(handle, guid)->openers}) {
    if (opener.Attributes & EFI_OPEN_PROTOCOL_BY_DRIVER) {
      DisconnectController(handle, opener.AgentHandle, nullptr);
    }
  }
  return std::ranges::none_of(FindEntry(handle, guid)->openers,
                              [](const Opener& opener) { return opener.Attributes & kHolding; });
}

// Collects from all protocols on the handle, so an agent appears once for each matching entry.
// Returning copies lets callers stop drivers while they loop over the result.
std::vector<Handles::Opener> Handles::OpenersOf(EFI_HANDLE handle, uint32_t attribute) const {
  std::vector<Opener> openers;
  for (const Entry& entry : entries_) {
    if (entry.handle != handle) continue;
    std::ranges::copy_if(entry.openers, std::back_inserter(openers),
                         [&](const Opener& opener) { return opener.Attributes & attribute; });
  }
  return openers;
}

}  // namespace fake

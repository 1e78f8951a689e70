#include "platform/uefi/controller_name.h"

#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/component_name.h"
#include "platform/uefi/protocols/disk_io.h"

namespace {

std::optional<std::u16string> AskDriver(EFI_HANDLE driver, EFI_HANDLE controller,
                                        EFI_HANDLE child) {
  struct Attempt {
    EFI_GUID protocol;
    const char* language;
  };
  static constexpr Attempt kAttempts[] = {
      {EFI_COMPONENT_NAME2_PROTOCOL::kGuid, "en-US"},
      {EFI_COMPONENT_NAME2_PROTOCOL::kGuid, "en"},
      {EFI_COMPONENT_NAME_PROTOCOL::kGuid, "eng"},
  };
  for (const auto& [protocol, language] : kAttempts) {
    auto* names = HandleProtocol<EFI_COMPONENT_NAME2_PROTOCOL>(driver, protocol);
    const char16_t* name = nullptr;
    if (!names || Failed(names->GetControllerName(names, controller, child, language, &name)))
      continue;
    if (name) return name;
  }
  return std::nullopt;
}

bool Manages(const EFI_OPEN_PROTOCOL_INFORMATION_ENTRY& user, EFI_HANDLE child) {
  if (!child) return user.Attributes & EFI_OPEN_PROTOCOL_BY_DRIVER;
  return (user.Attributes & EFI_OPEN_PROTOCOL_BY_CHILD_CONTROLLER) &&
         user.ControllerHandle == child;
}

}  // namespace

std::optional<std::u16string> GetControllerName(EFI_HANDLE controller, EFI_HANDLE child) {
  for (const EFI_GUID& protocol : ProtocolsOnHandle(controller)) {
    // Its users are the partition and file-system drivers, which would name their own layer.
    if (protocol == EFI_DISK_IO_PROTOCOL::kGuid) continue;
    for (const auto& user : ProtocolUsers(controller, protocol)) {
      if (!Manages(user, child)) continue;
      if (auto name = AskDriver(user.AgentHandle, controller, child)) return name;
    }
  }
  return std::nullopt;
}

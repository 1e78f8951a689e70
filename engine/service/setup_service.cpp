#include "engine/service/setup_service.h"

#include <vector>

#include "engine/saving/confirm_messages.h"
#include "engine/saving/restore_values.h"
#include "engine/service/variable_list_image.h"
#include "forms/model/setup_model.h"
#include "forms/values/value_cache.h"
#include "platform/base/instance.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"

namespace engine {
namespace {

constexpr uint8_t kBoxFailed = UINT8_MAX;

struct SetupService {
  ServiceFrontEnd* front_end = nullptr;
  InstalledProtocol installed;
  // What SetupSvcGetLists last handed out.
  std::vector<SETUP_CACHED_VALUE> values;
  Bytes variables;
};

ServiceFrontEnd* ConnectedFrontEnd() { return Instance<SetupService>().front_end; }

EFI_STATUS EFIAPI SetupSvcGetLists(SETUP_LISTS* lists) {
  if (!lists) return EFI_INVALID_PARAMETER;
  SetupService& service = Instance<SetupService>();
  service.values.clear();
  for (forms::CACHED_VALUE& value : forms::CurrentValues()) {
    service.values.push_back({value.empty() ? nullptr : value.data(), value.size()});
  }
  // Callers walk both lists by the count of the variables.
  service.values.resize(forms::VariableList().size());
  WriteVariableListImage(service.variables);
  *lists = {service.values.data(), service.variables.data()};
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI SetupSvcWriteVariable(uint32_t index, const void* data, size_t size) {
  if (!data) return EFI_INVALID_PARAMETER;
  return forms::WriteVariableValue(index, BytesAt(data, size));
}

void* EFIAPI SetupSvcReadVariable(uint32_t index, size_t* size) {
  const Bytes value = forms::ReadVariableValue(index);
  void* copy = value.empty() ? nullptr : CopyToPool(value);
  if (size) *size = copy ? value.size() : 0;
  return copy;
}

uint8_t EFIAPI SetupSvcMessageBox(const CONFIRM_MESSAGE* message, uint8_t type) {
  return message ? ShowConfirmMessage(*message, type).value_or(kBoxFailed) : kBoxFailed;
}

EFI_STATUS EFIAPI SetupSvcFindSetupDataEntry(const char16_t* name, const EFI_GUID* guid,
                                             void** data, size_t* size) {
  if (!name || !guid || !data) return EFI_INVALID_PARAMETER;
  const std::optional<uint32_t> index = forms::FindVariable(name, *guid);
  if (!index || *index >= forms::CurrentValues().size()) return EFI_NOT_FOUND;
  forms::CACHED_VALUE& value = forms::CurrentValues()[*index];
  *data = value.empty() ? nullptr : value.data();
  if (size) *size = value.size();
  return EFI_SUCCESS;
}

uint64_t EFIAPI SetupSvcGetUiFlags() {
  return ConnectedFrontEnd() ? ConnectedFrontEnd()->TextEditStepFlags() : 0;
}

uint64_t EFIAPI SetupSvcReserved() { return 0; }

EFI_STATUS EFIAPI SetupSvcEditBox(EFI_HII_HANDLE handle, EFI_STRING_ID title, EFI_STRING_ID text,
                                  char16_t* buffer, size_t max_length) {
  if (!buffer || max_length > UINT16_MAX) return EFI_INVALID_PARAMETER;
  if (!ConnectedFrontEnd()) return EFI_UNSUPPORTED;
  return ConnectedFrontEnd()->ShowEditBox(handle, title, text, {buffer, max_length + 1});
}

EFI_STATUS EFIAPI SetupSvcLaunchTuneset(PROFILE_PROVIDER provider) {
  if (!provider) return EFI_INVALID_PARAMETER;
  return ConnectedFrontEnd() ? ConnectedFrontEnd()->LaunchTuneset(provider) : EFI_UNSUPPORTED;
}

void EFIAPI SetupSvcLoadDefaults() {
  if (!forms::CurrentValues().empty()) LoadDefaultValues(forms::StdDefaultValues());
}

constexpr SETUP_SERVICE_PROTOCOL kSetupService = {
    .GetLists = SetupSvcGetLists,
    .WriteVariableValue = SetupSvcWriteVariable,
    .ReadVariableValue = SetupSvcReadVariable,
    .MessageBox = SetupSvcMessageBox,
    .FindSetupDataEntry = SetupSvcFindSetupDataEntry,
    .GetUiFlags = SetupSvcGetUiFlags,
    .Reserved = SetupSvcReserved,
    .EditBox = SetupSvcEditBox,
    .LaunchTuneset = SetupSvcLaunchTuneset,
    .LoadDefaults = SetupSvcLoadDefaults,
};

}  // namespace

void ConnectServiceFrontEnd(ServiceFrontEnd* front_end) {
  Instance<SetupService>().front_end = front_end;
}

void InstallSetupService() {
  InstalledProtocol& installed = Instance<SetupService>().installed;
  if (!installed) installed = InstalledProtocol::Install(DriverImage(), &kSetupService).ValueOr({});
  SignalProtocolGuid(SETUP_SERVICE_READY_SIGNAL);
}

}  // namespace engine

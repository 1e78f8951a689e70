#include "forms/config/config_access.h"

#include "forms/config/config_string.h"
#include "forms/config/driver_call.h"
#include "forms/model/setup_model.h"
#include "platform/base/text.h"
#include "platform/hii/config_hex.h"
#include "platform/hii/hii_protocols.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/hii_config_access.h"
#include "platform/uefi/variable.h"

namespace forms {
namespace {

// A network driver's store that must never be routed back to it.
constexpr VariableId kUnwritableStore{u"UndiNVData", "A31ABB16-C627-475B-988E-7EE0776740F3"_guid};

// `Provider` is the routing protocol or a driver's configuration access.
template <typename Provider>
Result<std::u16string> Extract(Provider* provider, const std::u16string& request) {
  if (!provider) return EFI_UNSUPPORTED;
  const BrowserBusyScope busy;
  const char16_t* progress = nullptr;
  char16_t* results = nullptr;
  RETURN_IF_FAILED(provider->ExtractConfig(provider, request.c_str(), &progress, &results));
  const PoolPtr<char16_t> owner{results};
  return std::u16string{ViewOf(results)};
}

Result<Bytes> ExtractNamedValue(const SETUP_VARIABLE& variable, const std::u16string& header,
                                size_t width) {
  const auto driver = GetDriverHandle(variable.handle);
  if (!driver) return driver.Status();
  const auto answer = Extract(HandleProtocol<EFI_HII_CONFIG_ACCESS_PROTOCOL>(*driver),
                              header + u"&" + variable.name);
  if (!answer) return answer.Status();
  return ParseNameValueAnswer(*answer, variable.name, width);
}

Result<Bytes> ExtractRange(std::u16string request, size_t offset, size_t width) {
  AppendOffsetWidth(request, offset, width);
  const auto answer = Extract(HiiConfigRouting(), request);
  if (!answer) return answer.Status();
  return ParseBufferAnswer(*answer, width);
}

}  // namespace

Result<Bytes> ExtractVariableBuffer(uint32_t index, size_t offset, size_t width) {
  const SETUP_VARIABLE* variable = GetVariableRecord(index);
  if (!variable || width == 0) return EFI_INVALID_PARAMETER;
  const auto header = GetConfigHeader(*variable);
  if (!header) return header.Status();

  const CallbackContextScope context{{variable->handle, index}};
  return variable->flags.name_value ? ExtractNamedValue(*variable, *header, width)
                                    : ExtractRange(*header, offset, width);
}

EFI_STATUS RouteVariableBuffer(uint32_t index, ByteSpan value) {
  const SETUP_VARIABLE* variable = GetVariableRecord(index);
  if (!variable) return EFI_INVALID_PARAMETER;
  if (VariableId{variable->name, variable->guid} == kUnwritableStore) return EFI_SUCCESS;
  auto text = GetConfigHeader(*variable);
  if (!text) return text.Status();

  if (variable->flags.name_value) {
    *text += u"&" + variable->name + u"=" + BufferToHexString(value) + u"&";
  } else {
    AppendOffsetWidth(*text, 0, value.size());
    *text += u"&VALUE=" + BufferToHexStringReversed(value);
  }
  const BrowserBusyScope busy;
  const char16_t* progress = nullptr;
  return HiiConfigRouting()->RouteConfig(HiiConfigRouting(), text->c_str(), &progress);
}

Result<std::u16string> GetConfigHeader(const SETUP_VARIABLE& variable) {
  const auto driver = GetDriverHandle(variable.handle);
  if (!driver) return driver.Status();
  const auto path = DevicePath::OfHandle(*driver);
  if (!path) return EFI_UNSUPPORTED;
  return BuildConfigHeader(variable.guid, variable.name, path->AsBytes());
}

Result<EFI_HANDLE> GetDriverHandle(EFI_HII_HANDLE package_list) {
  if (!package_list) return EFI_INVALID_PARAMETER;
  RETURN_IF_FAILED(LocateHiiProtocols());
  EFI_HANDLE driver = nullptr;
  RETURN_IF_FAILED(HiiDatabase()->GetPackageListHandle(HiiDatabase(), package_list, &driver));
  return driver;
}

}  // namespace forms

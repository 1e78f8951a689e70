#include "forms/config/config_access.h"

#include <vector>

#include "forms/config/config_string.h"
#include "forms/config/driver_call.h"
#include "forms/front_end.h"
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

// Some drivers declare a store in their forms under one name and answer for it under another. The
// store's whole configuration, which a driver gives for a request without a header, tells that name
// when it holds exactly one with the store's GUID and path.
bool LearnConfigName(SETUP_VARIABLE& variable, const std::u16string& header) {
  const auto driver = GetDriverHandle(variable.handle);
  if (!driver) return false;
  auto* const access = HandleProtocol<EFI_HII_CONFIG_ACCESS_PROTOCOL>(*driver);
  if (access == nullptr || access->ExtractConfig == nullptr) return false;
  const BrowserBusyScope busy;
  const char16_t* progress = nullptr;
  char16_t* results = nullptr;
  if (Failed(access->ExtractConfig(access, nullptr, &progress, &results)) || results == nullptr) {
    return false;
  }
  const PoolPtr<char16_t> owner{results};
  const std::vector<std::u16string> names = FindConfigNames(ViewOf(results), header);
  if (names.size() != 1 || names.front().empty() || names.front() == variable.name) return false;
  variable.config_name = names.front();
  return true;
}

}  // namespace

Result<Bytes> ExtractVariableBuffer(uint32_t index, size_t offset, size_t width) {
  SETUP_VARIABLE* variable = GetVariableRecord(index);
  if (!variable || width == 0) return EFI_INVALID_PARAMETER;
  auto header = GetConfigHeader(*variable);
  if (!header) return header.Status();

  const CallbackContextScope context{{variable->handle, index}};
  if (variable->flags.name_value) return ExtractNamedValue(*variable, *header, width);
  auto value = ExtractRange(*header, offset, width);
  if (value.Status() != EFI_NOT_FOUND || !variable->config_name.empty() ||
      !LearnConfigName(*variable, *header)) {
    return value;
  }
  header = GetConfigHeader(*variable);
  if (!header) return header.Status();
  return ExtractRange(*header, offset, width);
}

EFI_STATUS RouteVariableBuffer(uint32_t index, ByteSpan value) {
  const SETUP_VARIABLE* variable = GetVariableRecord(index);
  if (!variable) return EFI_INVALID_PARAMETER;
  if (VariableId{variable->name, variable->guid} == kUnwritableStore) return EFI_SUCCESS;
  auto text = GetConfigHeader(*variable);
  if (!text) return text.Status();

  if (variable->flags.name_value) {
    // A response's elements are joined by '&', with none after the last one.
    *text += u"&" + variable->name + u"=" + BufferToHexString(value);
  } else {
    AppendOffsetWidth(*text, 0, value.size());
    *text += u"&VALUE=" + BufferToHexStringReversed(value);
  }
  const BrowserBusyScope busy;
  const char16_t* progress = nullptr;
  // Some drivers write to the console while they store what they are handed.
  return GetFrontEnd().LendScreen([&] {
    return HiiConfigRouting()->RouteConfig(HiiConfigRouting(), text->c_str(), &progress);
  });
}

Result<std::u16string> GetConfigHeader(const SETUP_VARIABLE& variable) {
  const auto driver = GetDriverHandle(variable.handle);
  if (!driver) return driver.Status();
  const auto path = DevicePath::OfHandle(*driver);
  if (!path) return EFI_UNSUPPORTED;
  const std::u16string& name = variable.config_name.empty() ? variable.name : variable.config_name;
  return BuildConfigHeader(variable.guid, name, path->AsBytes());
}

Result<EFI_HANDLE> GetDriverHandle(EFI_HII_HANDLE package_list) {
  if (!package_list) return EFI_INVALID_PARAMETER;
  RETURN_IF_FAILED(LocateHiiProtocols());
  EFI_HANDLE driver = nullptr;
  RETURN_IF_FAILED(HiiDatabase()->GetPackageListHandle(HiiDatabase(), package_list, &driver));
  return driver;
}

}  // namespace forms

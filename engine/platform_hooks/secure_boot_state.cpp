#include "engine/platform_hooks/secure_boot_state.h"

#include <algorithm>
#include <string>

#include "engine/platform_hooks/signature_lists.h"
#include "forms/config/driver_call.h"
#include "platform/base/byte_reader.h"
#include "platform/base/format.h"
#include "platform/hii/browser_data.h"
#include "platform/protocols/platform_hash.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/global_variables.h"
#include "platform/variables/platform_variables.h"
#include "resources/build_settings.h"

namespace engine {
namespace {

constexpr EFI_GUID kImageSecurityGuid = "D719B2CB-3D3A-4596-A3BC-DAD00E67656F"_guid;

// In the order of the bytes of SecureVarPresent.
constexpr VariableId kKeyDatabases[] = {
    {u"dbx", kImageSecurityGuid}, {u"dbt", kImageSecurityGuid},  {u"dbr", kImageSecurityGuid},
    {u"db", kImageSecurityGuid},  {u"KEK", kGlobalVariableGuid}, {u"PK", kGlobalVariableGuid}};

constexpr VariableId kShownVariables[] = {kSecureVarPresentVariable,
                                          {u"SetupMode", kGlobalVariableGuid},
                                          {u"SecureBoot", kGlobalVariableGuid},
                                          {u"VendorKeys", kGlobalVariableGuid},
                                          {u"AuditMode", kGlobalVariableGuid},
                                          {u"DeployedMode", kGlobalVariableGuid}};

enum class KeySource : uint8_t {
  kNoKeys = 0,
  kCustom = 1,
  kDefault = 2,
  kDefaultAndMore = 3,
  kMarkedCertificate = 4,
};

// In hexadecimal; nothing when the platform cannot hash.
std::optional<std::u16string> Sha256Text(ByteSpan data) {
  auto* hash = LocateProtocol<PLATFORM_HASH_PROTOCOL>();
  const uint8_t* piece = data.data();
  const size_t size = data.size();
  uint8_t digest[32] = {};
  if (!hash ||
      Failed(hash->Hash(hash, &PLATFORM_HASH_PROTOCOL::kSha256, 1, &piece, &size, digest))) {
    return std::nullopt;
  }
  std::u16string text;
  for (const uint8_t byte : digest) text += FormatString(u"%02x", byte);
  return text;
}

bool StartsWithMarkedCertificate(const SignatureList& list) {
  if (list.type != EFI_CERT_RSA2048_GUID && list.type != EFI_CERT_X509_GUID) return false;
  const std::optional<std::u16string> digest = Sha256Text(list.first_signature);
  return digest && (EqualIgnoringCase(*digest, ToUcs2(settings::kFirstMarkedCertificate)) ||
                    EqualIgnoringCase(*digest, ToUcs2(settings::kSecondMarkedCertificate)));
}

// Nothing for a damaged database.
std::optional<KeySource> FindKeySource(const VariableId& variable) {
  if (!VariableExists(variable)) return KeySource::kNoKeys;
  const Bytes database = ReadVariableAlloc(variable).ValueOr({});
  const auto lists = ValidateSignatureLists(database);
  if (!lists) return std::nullopt;
  if (std::any_of(lists->begin(), lists->end(), StartsWithMarkedCertificate)) {
    return KeySource::kMarkedCertificate;
  }

  const Result<Bytes> defaults =
      ReadVariableAlloc({std::u16string{variable.name} + u"Default", kGlobalVariableGuid});
  if (!defaults) return KeySource::kCustom;
  if (*defaults == database) return KeySource::kDefault;
  for (const SignatureList& list : *lists) {
    ByteReader in{ByteSpan{database}.subspan(list.offset)};
    if (SameBytes(in.Bytes(defaults->size()), *defaults)) return KeySource::kDefaultAndMore;
  }
  return KeySource::kCustom;
}

void PublishSecureBootState() {
  // The browser takes data only while it is busy with a driver.
  const forms::BrowserBusyScope busy;
  for (const VariableId& variable : kShownVariables) {
    if (const Result<Bytes> value = ReadVariableAlloc(variable)) {
      SetBrowserData(*value, &variable.guid, std::u16string{variable.name}.c_str());
    }
  }
}

}  // namespace

void CheckSecureBootKeys() {
  std::vector<KeySource> sources;
  for (const VariableId& database : kKeyDatabases) {
    const std::optional<KeySource> source = FindKeySource(database);
    if (!source) return;
    sources.push_back(*source);
  }
  WriteVariable(kSecureVarPresentVariable, kVolatile, BytesOfElements(sources));
  PublishSecureBootState();
}

}  // namespace engine

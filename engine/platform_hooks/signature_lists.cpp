#include "engine/platform_hooks/signature_lists.h"

#include <algorithm>

#include "platform/base/byte_reader.h"

namespace engine {
namespace {

struct EFI_SIGNATURE_LIST {
  EFI_GUID SignatureType;
  uint32_t SignatureListSize;
  uint32_t SignatureHeaderSize;
  uint32_t SignatureSize;
};
static_assert(sizeof(EFI_SIGNATURE_LIST) == 28);

constexpr size_t kOwnerSize = sizeof(EFI_GUID);
constexpr size_t kMinListSize = sizeof(EFI_SIGNATURE_LIST) + kOwnerSize + 1;
constexpr size_t kMaxDatabaseSize = 0x20000;

constexpr EFI_GUID kSignatureTypes[] = {
    EFI_CERT_X509_GUID,
    EFI_CERT_RSA2048_GUID,
    "C1C41626-504C-4092-ACA9-41F936934328"_guid,  // SHA-256
    "3BD2A492-96C0-4079-B420-FCF98EF103ED"_guid,  // X.509 with SHA-256
    "7076876E-80C2-4EE6-AAD2-28B349A6865B"_guid,  // X.509 with SHA-384
    "446DBF63-2502-4CDA-BCFA-2465D2B0FE9D"_guid,  // X.509 with SHA-512
    "E2B36190-879B-4A3D-AD8D-F2E7BBA32784"_guid,  // RSA-2048 with SHA-256
    "67F8444F-8743-48F1-A328-1EAAB8736080"_guid,  // RSA-2048 with SHA-1
    "452E8CED-DFFF-4B8C-AE01-5118862E682C"_guid,  // External management
};

bool IsSound(const EFI_SIGNATURE_LIST& list) {
  return std::count(std::begin(kSignatureTypes), std::end(kSignatureTypes), list.SignatureType) >
             0 &&
         list.SignatureListSize >= kMinListSize && list.SignatureHeaderSize == 0 &&
         list.SignatureSize >= kOwnerSize &&
         list.SignatureSize <= list.SignatureListSize - sizeof list;
}

}  // namespace

std::optional<std::vector<SignatureList>> ValidateSignatureLists(ByteSpan database) {
  if (database.size() > kMaxDatabaseSize) return std::nullopt;
  std::vector<SignatureList> lists;
  for (ByteReader in{database};;) {
    const size_t offset = in.Position();
    const auto header = in.Read<EFI_SIGNATURE_LIST>();
    if (!in.Ok() || header.SignatureListSize > database.size() - offset) break;
    if (!IsSound(header)) return std::nullopt;

    const ByteSpan signatures = in.Bytes(header.SignatureListSize - sizeof header);
    lists.push_back(
        {offset, header.SignatureType, signatures.first(header.SignatureSize).subspan(kOwnerSize)});
  }
  if (lists.empty()) return std::nullopt;
  return lists;
}

}  // namespace engine

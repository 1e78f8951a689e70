// The contents of a secure-boot key database: a chain of signature lists.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/guid.h"

namespace engine {

inline constexpr EFI_GUID EFI_CERT_RSA2048_GUID = "3C5766E8-269C-4E34-AA14-ED776E85B3B6"_guid;
inline constexpr EFI_GUID EFI_CERT_X509_GUID = "A5C059A1-94E4-4AA7-87B5-AB155C2BF072"_guid;

struct SignatureList {
  size_t offset = 0;  // In the database.
  EFI_GUID type{};
  ByteSpan first_signature;  // Without the GUID of its owner.
};

// Nothing unless the database holds at least one list, and every list that fits into it is sound.
std::optional<std::vector<SignatureList>> ValidateSignatureLists(ByteSpan database);

}  // namespace engine

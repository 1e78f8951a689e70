#include "update/net/pppoe/tags.h"

#include "platform/base/byte_reader.h"

namespace net {

std::optional<DiscoveryTags> DiscoveryTags::Parse(ByteSpan payload) {
  DiscoveryTags tags;
  for (ByteReader in{payload}; !in.AtEnd();) {
    const TagType type{in.BigU16()};
    const ByteSpan value = in.Bytes(in.BigU16());
    if (!in.Ok()) return std::nullopt;
    switch (type) {
      case TagType::kEndOfList: return value.empty() ? std::optional{tags} : std::nullopt;
      case TagType::kServiceName: tags.service_names.push_back(value); break;
      case TagType::kAcName: tags.ac_name = value; break;
      case TagType::kHostUniq: tags.host_uniq = value; break;
      case TagType::kAcCookie: tags.ac_cookie = value; break;
      case TagType::kServiceNameError: tags.error = "Service-Name-Error"; break;
      case TagType::kAcSystemError: tags.error = "AC-System-Error"; break;
      case TagType::kGenericError: tags.error = "Generic-Error"; break;
    }
  }
  return tags;
}

bool AppendPppoeTag(ByteWriter& payload, TagType type, ByteSpan value) {
  constexpr size_t kTagHeaderSize = 4;
  constexpr size_t kLongestPayload = 1484;
  if (payload.Size() + kTagHeaderSize + value.size() > kLongestPayload) return false;
  payload.BigU16(static_cast<uint16_t>(type)).BigU16(value.size()).Append(value);
  return true;
}

}  // namespace net

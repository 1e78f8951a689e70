// The tags that make up a PPPoE discovery frame (RFC 2516).
#pragma once

#include <optional>
#include <vector>

#include "platform/base/byte_writer.h"

namespace net {

enum class TagType : uint16_t {
  kEndOfList = 0x0000,
  kServiceName = 0x0101,
  kAcName = 0x0102,
  kHostUniq = 0x0103,
  kAcCookie = 0x0104,
  kServiceNameError = 0x0201,
  kAcSystemError = 0x0202,
  kGenericError = 0x0203,
};

// The values are borrowed from the frame. Of a repeated tag the last counts, but for service names.
struct DiscoveryTags {
  std::vector<ByteSpan> service_names;
  std::optional<ByteSpan> ac_name;
  std::optional<ByteSpan> host_uniq;
  std::optional<ByteSpan> ac_cookie;
  const char* error = nullptr;  // The name of an error tag.

  // Nothing unless the tags tile the payload.
  static std::optional<DiscoveryTags> Parse(ByteSpan payload);
};

// False, with nothing written, when the frame has no room for the tag.
bool AppendPppoeTag(ByteWriter& payload, TagType type, ByteSpan value);

}  // namespace net

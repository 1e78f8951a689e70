// DNS queries for an IPv4 address, and their answers (RFC 1035).
#pragma once

#include "platform/base/bytes.h"
#include "update/net/base/address.h"

namespace net {

// Nothing for a name that DNS cannot carry.
std::optional<Bytes> BuildDnsQuery(uint16_t id, std::string_view host);

// The first address in a recursive server's answer to exactly this query.
std::optional<Ipv4Address> DnsParseAnswer(ByteSpan query, ByteSpan answer);

}  // namespace net

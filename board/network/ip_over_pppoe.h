// Turns the Ethernet frames of an IPv4 stack into those of a PPPoE session, and back.
#pragma once

#include "platform/protocols/pppoe_data.h"

namespace board {

// Each gives nothing for a frame that it does not apply to. The two that convert also lower the
// segment size that a TCP connection announces, to make room for the added headers.
std::optional<Bytes> WrapIpFrame(const TavoPppoeData& session, ByteSpan frame);
std::optional<Bytes> UnwrapIpFrame(const TavoPppoeData& session, ByteSpan frame);

// A session has no ARP: every other address is at the access concentrator.
std::optional<Bytes> AnswerArpRequest(const TavoPppoeData& session, ByteSpan frame);

}  // namespace board

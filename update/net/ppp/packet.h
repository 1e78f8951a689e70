// The packets and options that all PPP control protocols are made of (RFC 1661).
#pragma once

#include <functional>
#include <vector>

#include "platform/network/ethernet.h"

namespace net {

struct PppPacket {
  static constexpr size_t kHeaderSize = 4;

  uint8_t code;
  uint8_t identifier;
  ByteSpan data;

  // Nothing when the length field disagrees with the bytes. Padding after the packet is dropped.
  static std::optional<PppPacket> Parse(ByteSpan bytes);
  Bytes Build() const;
};

// The codes of LCP. IPCP uses those up to kCodeReject.
enum ControlCode : uint8_t {
  kConfigureRequest = 1,
  kConfigureAck,
  kConfigureNak,
  kConfigureReject,
  kTerminateRequest,
  kTerminateAck,
  kCodeReject,
  kProtocolReject,
  kEchoRequest,
  kEchoReply,
  kDiscardRequest,
};

struct PppOption {
  uint8_t type;
  ByteSpan value;
};

// Ends at the first option whose length is impossible.
std::vector<PppOption> ParseOptions(ByteSpan data);
void AppendOption(ByteWriter& out, const PppOption& option);

// The way out, shared by the protocols of one link.
class PppOutput {
 public:
  // Gets the protocol number followed by the packet.
  using Sender = std::function<void(ByteSpan payload)>;

  static constexpr uint16_t kMru = 1492;

  explicit PppOutput(Sender sender) : sender_{std::move(sender)} {}

  // The packet is padded with zeros to `area` bytes. Data that the link cannot carry is cut, which
  // only happens to the copy inside a rejection.
  void Send(PppProtocol protocol, PppPacket packet, size_t area = 0) const;
  uint8_t NextIdentifier() { return ++ppp_identifier_; }

 private:
  Sender sender_;
  uint8_t ppp_identifier_ = 0;
};

// Tells when an unanswered request is to be repeated. It is ticked twice a second.
class RestartTimer {
 public:
  void Start() { ticks_left_ = kTicks; }
  void Stop() { ticks_left_ = 0; }
  bool Tick() { return ticks_left_ != 0 && --ticks_left_ == 0; }

 private:
  static constexpr int kTicks = 6;
  int ticks_left_ = 0;
};

}  // namespace net

// The client's side of PPPoE (RFC 2516): finds an access concentrator, gets a session from it, and
// carries a PPP link over that. Frames and ticks drive it; it never waits.
#pragma once

#include "update/net/ppp/link.h"
#include "update/net/pppoe/tags.h"

namespace net {

// The only service that we ask access concentrators for.
inline constexpr std::string_view kPppoeServiceName = "BIOS";

enum class PPPOEState : uint8_t { kIdle, kPadiSent, kPadrSent, kSession, kEndedByPeer };

struct PppoeAddressRecord {
  MacAddress concentrator{};
  MacAddress own{};
  uint16_t session_id = 0;
};

class PppoeClient {
 public:
  using Sender = std::function<void(Bytes frame)>;

  PppoeClient(const MacAddress& own, const PppLogin& config, Sender sender);

  PPPOEState State() const { return state_; }
  const PppoeAddressRecord& Addresses() const { return addresses_; }
  const PPPService& Ppp() const { return ppp_; }

  // Ends in kSession, where PPP starts by itself, or back in kIdle.
  void StartDiscovery();
  void Receive(ByteSpan bytes);
  // Twice a second.
  void Tick();
  // Tells the concentrator, if there is a session.
  void Terminate();

 private:
  // These give false for a frame that is dropped.
  bool ReceiveDiscoveryFrame(const PppoeFrame& frame);
  bool ReceivePADO(const PppoeFrame& frame, const DiscoveryTags& tags);
  bool ReceivePADS(const PppoeFrame& frame, const DiscoveryTags& tags);
  bool ReceivePADT(const PppoeFrame& frame);
  bool ReceiveSessionFrame(const PppoeFrame& frame);
  bool CheckState(PPPOEState expected) const;
  bool CheckSender(const PppoeFrame& frame) const;
  bool CheckHostUniq(const DiscoveryTags& tags) const;

  void BeginStep(PPPOEState state);
  void SendDiscoveryRequest();
  void Send(PppoeCode code, ByteSpan payload) const;

  Sender sender_;
  PppoeAddressRecord addresses_;
  PPPOEState state_ = PPPOEState::kIdle;
  uint32_t host_uniq_ = 0;
  int resends_ = 0;
  Bytes ac_cookie_;
  PPPService ppp_;
};

}  // namespace net

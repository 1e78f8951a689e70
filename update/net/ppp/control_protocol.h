// The option negotiation that LCP and IPCP share (RFC 1661), for a client that never reopens: once
// the peer has ended it or refused it, it stays stopped.
#pragma once

#include "update/net/ppp/packet.h"

namespace net {

// Numbered as in the RFC.
enum class ControlState : uint8_t {
  kInitial = 0,
  kStopped = 3,
  kReqSent = 6,
  kAckRcvd,
  kAckSent,
  kOpened
};

class ControlProtocol {
 public:
  ControlProtocol(const ControlProtocol&) = delete;
  ControlProtocol& operator=(const ControlProtocol&) = delete;
  virtual ~ControlProtocol() = default;

  ControlState State() const { return state_; }
  bool IsOpened() const { return state_ == ControlState::kOpened; }
  bool IsStopped() const { return state_ == ControlState::kStopped; }

  // Sends the first request. Packets are ignored until then.
  void Start();
  void Receive(const PppPacket& packet);
  // Twice a second.
  void Tick();

 protected:
  // What we have against the options of the peer's request.
  struct Objections {
    ByteWriter naks;
    ByteWriter rejects;
  };

  // Our requests are padded to `request_area` bytes.
  ControlProtocol(PppProtocol protocol, PppOutput& output, size_t request_area)
      : protocol_{protocol}, output_{output}, request_area_{request_area} {}

  virtual Bytes RequestOptions() = 0;
  virtual void CheckPeerOptions(const std::vector<PppOption>& options, Objections& objections) = 0;
  // These learn from the peer's answer to our request. False when we cannot do without the option.
  virtual void TakeNak(const PppOption& option, Objections& objections) = 0;
  virtual bool TakeReject(const PppOption& option) = 0;
  // For the codes beyond those of the negotiation. False when it does not know the code either.
  virtual bool ReceiveOwnCode(const PppPacket& /*packet*/) { return false; }

  void Reply(const PppPacket& to, ControlCode code, ByteSpan data) const;
  void GiveUp();

 private:
  void SendRequest();
  void Renegotiate();
  void ReceiveRequest(const PppPacket& request);
  void ReceiveAnswer(const PppPacket& answer);
  bool SendObjections(const PppPacket& to, const Objections& objections) const;

  PppProtocol protocol_;
  PppOutput& output_;
  size_t request_area_;
  ControlState state_ = ControlState::kInitial;
  std::optional<uint8_t> unanswered_request_;
  int requests_sent_ = 0;
  RestartTimer restart_timer_;
};

}  // namespace net

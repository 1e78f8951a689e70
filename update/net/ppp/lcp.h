// The link control protocol (RFC 1661): opens the link and learns how the peer wants us to log in.
#pragma once

#include "update/net/ppp/control_protocol.h"

namespace net {

class LCPService : public ControlProtocol {
 public:
  explicit LCPService(PppOutput& output);

  // PAP, CHAP or nothing, as the peer's last request has it.
  std::optional<PppProtocol> PppAuthProtocol() const { return auth_protocol_; }

  void RejectProtocol(uint16_t protocol, ByteSpan packet) const;

 private:
  Bytes RequestOptions() override;
  void CheckPeerOptions(const std::vector<PppOption>& options, Objections& objections) override;
  void TakeNak(const PppOption& option, Objections& objections) override;
  bool TakeReject(const PppOption& option) override;
  bool ReceiveOwnCode(const PppPacket& packet) override;

  void CheckAuthentication(ByteSpan value, Objections& objections);
  void CheckMagicNumber(ByteSpan value, Objections& objections) const;
  void SendEchoReply(const PppPacket& request) const;

  bool mru_wanted_ = true;
  uint32_t magic_number_;  // 0 once the peer has rejected it.
  std::optional<PppProtocol> auth_protocol_;
};

}  // namespace net

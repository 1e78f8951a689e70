// One PPP link from LCP through the login to IPCP. Packets and ticks drive it; it never waits.
#pragma once

#include "update/net/ppp/authentication.h"
#include "update/net/ppp/ipcp.h"
#include "update/net/ppp/lcp.h"

namespace net {

class PPPService {
 public:
  enum class Phase : uint8_t { kDead, kLcp, kAuthentication, kIpcp, kUp, kFailed };

  PPPService(const PppLogin& config, PppOutput::Sender sender)
      : output_{std::move(sender)}, authentication_{output_, config} {}

  Phase GetPhase() const { return phase_; }
  // EFI_INVALID_PARAMETER when the login was refused, EFI_UNSUPPORTED for any other failure.
  EFI_STATUS Failure() const { return failure_; }
  const IPCPService& Ipcp() const { return ipcp_; }

  void Start();
  // The protocol number followed by the packet.
  void PppProtocolDispatch(ByteSpan payload);
  // Twice a second.
  void Tick();

 private:
  void Advance();
  void Enter(Phase phase);
  void Fail(EFI_STATUS status, std::string_view trace);
  void FailLogin(EFI_STATUS status);

  PppOutput output_;
  LCPService lcp_{output_};
  Authentication authentication_;
  IPCPService ipcp_{output_};
  Phase phase_ = Phase::kDead;
  int ticks_in_phase_ = 0;
  EFI_STATUS failure_ = EFI_SUCCESS;
};

}  // namespace net

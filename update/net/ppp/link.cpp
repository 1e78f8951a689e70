#include "update/net/ppp/link.h"

#include "update/net/base/trace.h"

namespace net {
namespace {

using enum PPPService::Phase;

constexpr int kTicksPerPhase = 60;
constexpr uint8_t kCompressedIpv4 = 0x21;

}  // namespace

void PPPService::Start() {
  NetDebugPrint("!!PPP LCP Configure Request!!\n");
  Enter(kLcp);
  lcp_.Start();
}

void PPPService::PppProtocolDispatch(ByteSpan payload) {
  ByteReader in{payload};
  const uint16_t number = in.BigU16();
  const ByteSpan rest = in.Rest();
  const PppProtocol protocol{number};
  // IP packets are the business of the platform's network driver.
  if (!in.Ok() || protocol == PppProtocol::kIpv4 || payload.front() == kCompressedIpv4) return;

  const auto packet = PppPacket::Parse(rest);
  switch (protocol) {
    case PppProtocol::kLcp:
      NetDebugPrint("LCPCurrentState = %x\nPPP_LCP_Interpret\n", lcp_.State());
      if (packet) lcp_.Receive(*packet);
      break;
    case PppProtocol::kPap:
    case PppProtocol::kChap:
      if (packet && lcp_.IsOpened()) authentication_.Receive(protocol, *packet);
      break;
    case PppProtocol::kIpcp:
      NetDebugPrint("IPCPCurrentState = %x\nPPP NCP IP Interpret\n", ipcp_.State());
      if (packet) ipcp_.Receive(*packet);
      break;
    default: lcp_.RejectProtocol(number, rest);
  }
  Advance();
}

void PPPService::Tick() {
  if (phase_ == kDead || phase_ == kFailed) return;
  if (phase_ != kUp) ++ticks_in_phase_;
  lcp_.Tick();
  authentication_.Tick();
  ipcp_.Tick();
  Advance();
}

// Runs after every event, so no outcome can pass unseen.
void PPPService::Advance() {
  using Outcome = Authentication::Outcome;
  if (phase_ == kLcp && lcp_.IsOpened()) {
    Enter(kAuthentication);
    authentication_.Start(lcp_.PppAuthProtocol());
  }
  if (phase_ == kAuthentication && authentication_.GetOutcome() == Outcome::kAccepted) {
    NetDebugPrint("!!PPP IPCP Configure Request!!\n");
    Enter(kIpcp);
    ipcp_.Start();
  }
  if (phase_ == kIpcp && ipcp_.IsOpened()) {
    NetDebugPrint("IPCP Current State = OPENED\n");
    Enter(kUp);
  }

  const bool overdue = ticks_in_phase_ >= kTicksPerPhase;
  if (authentication_.GetOutcome() == Outcome::kRefused) FailLogin(EFI_INVALID_PARAMETER);
  if (lcp_.IsStopped() || (overdue && phase_ == kLcp)) Fail(EFI_UNSUPPORTED, "LCP_FAIL\n");
  if (overdue && phase_ == kAuthentication) FailLogin(EFI_UNSUPPORTED);
  if (ipcp_.IsStopped() || overdue) Fail(EFI_UNSUPPORTED, "IPCP_FAIL\n");
}

void PPPService::Enter(Phase phase) {
  phase_ = phase;
  ticks_in_phase_ = 0;
}

// The first failure is the cause of those that follow.
void PPPService::Fail(EFI_STATUS status, std::string_view trace) {
  if (phase_ == kFailed) return;
  phase_ = kFailed;
  failure_ = TraceFailure(status, trace);
}

void PPPService::FailLogin(EFI_STATUS status) {
  Fail(status, lcp_.PppAuthProtocol() == PppProtocol::kPap ? "PAP_FAIL\n" : "CHAP_FAIL\n");
}

}  // namespace net

#include "update/net/pppoe/client.h"

#include <algorithm>

#include "update/net/base/trace.h"

namespace net {
namespace {

using enum PPPOEState;

constexpr std::string_view kServiceName = kPppoeServiceName;
constexpr int kMostResends = 5;
constexpr size_t kTracedBytes = 30;

bool IsOurService(ByteSpan name) { return SameBytes(name, BytesOfElements(kServiceName)); }

// The login packets, and LCP's rejections, which quote the packet that they reject.
bool MayRevealPassword(const PppoeFrame& frame) {
  if (frame.ethernet.type != EtherType::kPppoeSession) return false;
  ByteReader in{frame.payload};
  const PppProtocol protocol{in.BigU16()};
  const uint8_t code = in.U8();
  return protocol == PppProtocol::kPap || protocol == PppProtocol::kChap || code == kCodeReject ||
         code == kProtocolReject;
}

void TraceFrame(std::string_view title, const PppoeFrame& frame) {
  NetDebugPrint("%a: Protocol Type=%x, VersionType=%x, code=%02x, Session ID=%04x, Length=%04x\n",
                title, frame.ethernet.type, frame.version_and_type, frame.code, frame.session_id,
                frame.payload.size());
  if (MayRevealPassword(frame)) return;
  NetDebugPrint("%a\n", HexDump(frame.payload.first(std::min(frame.payload.size(), kTracedBytes))));
}

}  // namespace

PppoeClient::PppoeClient(const MacAddress& own, const PppLogin& config, Sender sender)
    : sender_{std::move(sender)},
      addresses_{.own = own},
      ppp_{config, [this](ByteSpan payload) { Send(PppoeCode::kSessionData, payload); }} {}

void PppoeClient::StartDiscovery() { BeginStep(kPadiSent); }

void PppoeClient::Tick() {
  if (state_ == kSession) ppp_.Tick();
  if (state_ != kPadiSent && state_ != kPadrSent) return;

  const char* const request = state_ == kPadiSent ? "PADI" : "PADR";
  if (++resends_ > kMostResends) {
    NetDebugPrint("PPPOE Debug Message:%a retries exceeded\n", request);
    Terminate();
    return;
  }
  NetDebugPrint("PPPOE Debug Message:sending %a\n", request);
  SendDiscoveryRequest();
}

void PppoeClient::Terminate() {
  NetDebugPrint("PPPOETerminate\n");
  if (state_ == kSession) Send(PppoeCode::kPadt, {});
  state_ = kIdle;
}

void PppoeClient::Receive(ByteSpan bytes) {
  const auto frame = PppoeFrame::Parse(bytes);
  if (!frame) {
    NetDebugPrint("Wrong Length: %d\n", bytes.size());
    return;
  }
  TraceFrame("Receive_PPPOE_Frame", *frame);
  if (frame->version_and_type != PppoeFrame::kVersionAndType) {
    NetDebugPrint("Wrong Type: 0x%x\n", frame->version_and_type);
  } else if (frame->ethernet.type == EtherType::kPppoeDiscovery) {
    ReceiveDiscoveryFrame(*frame);
  } else {
    ReceiveSessionFrame(*frame);
  }
}

bool PppoeClient::ReceiveDiscoveryFrame(const PppoeFrame& frame) {
  const auto tags = DiscoveryTags::Parse(frame.payload);
  if (!tags) return Refuse("Tags is Invalid\n");
  if (frame.ethernet.destination != addresses_.own)
    return Refuse("Packet is not directly for us\n");
  switch (frame.code) {
    case PppoeCode::kPado: return ReceivePADO(frame, *tags);
    case PppoeCode::kPads: return ReceivePADS(frame, *tags);
    case PppoeCode::kPadt: return ReceivePADT(frame);
    default: return Refuse("PPPOE Debug Message: unkown packet code 0x%x\n", frame.code);
  }
}

bool PppoeClient::ReceivePADO(const PppoeFrame& frame, const DiscoveryTags& tags) {
  NetDebugPrint("PPPOE Receive PADO\n");
  if (frame.session_id != 0) return Refuse("PADO with nonzero session id\n");
  if (!CheckState(kPadiSent) || !CheckHostUniq(tags)) return false;
  if (!tags.ac_name) return Refuse("ACName == NULL\n");
  if (tags.error) return Refuse("ERROR Type\n");
  if (std::none_of(tags.service_names.begin(), tags.service_names.end(), IsOurService))
    return Refuse("CheckPassFlag = 0\n");

  addresses_.concentrator = frame.ethernet.source;
  ac_cookie_ = ToVector(tags.ac_cookie.value_or(ByteSpan{}));
  BeginStep(kPadrSent);
  return true;
}

bool PppoeClient::ReceivePADS(const PppoeFrame& frame, const DiscoveryTags& tags) {
  NetDebugPrint("PPPOE Receive PADS\n");
  if (!CheckState(kPadrSent) || !CheckSender(frame) || !CheckHostUniq(tags)) return false;
  if (tags.error) return Refuse("ErrorType: %a\n", tags.error);
  if (tags.service_names.empty()) return false;
  NetDebugPrint("ServiceName = %a\n", AsciiFromBytes(tags.service_names.back()));

  addresses_.session_id = frame.session_id;
  state_ = kSession;
  if (!IsOurService(tags.service_names.back())) {
    Terminate();
    return false;
  }
  ppp_.Start();
  return true;
}

bool PppoeClient::ReceivePADT(const PppoeFrame& frame) {
  NetDebugPrint("PPPOEReceivePADT\n");
  if (frame.session_id == 0) return Refuse("PADT with 0 session id\n");
  if (!CheckState(kSession) || !CheckSender(frame)) return false;
  if (frame.session_id != addresses_.session_id) return Refuse("Session id is no match\n");
  state_ = kEndedByPeer;
  return true;
}

bool PppoeClient::ReceiveSessionFrame(const PppoeFrame& frame) {
  if (frame.code != PppoeCode::kSessionData)
    return Refuse("Session stage packet with non-0 code\n");
  if (frame.session_id != addresses_.session_id) return Refuse("Session id is no match\n");
  if (!CheckState(kSession) || !CheckSender(frame)) return false;
  if (frame.ethernet.destination != addresses_.own)
    return Refuse("Packet is not directly for us\n");
  ppp_.PppProtocolDispatch(frame.payload);
  return true;
}

bool PppoeClient::CheckState(PPPOEState expected) const {
  return state_ == expected || Refuse("State Error: %d\n", state_);
}

bool PppoeClient::CheckSender(const PppoeFrame& frame) const {
  return frame.ethernet.source == addresses_.concentrator ||
         Refuse("Packet not from expected server\n");
}

bool PppoeClient::CheckHostUniq(const DiscoveryTags& tags) const {
  if (!tags.host_uniq) return Refuse("HaveHostUniq = 0\n");
  if (tags.host_uniq->size() != sizeof host_uniq_)
    return Refuse("Host-Uniq tag has wrong length: %d\n", tags.host_uniq->size());
  const auto value = FromBytes<uint32_t>(*tags.host_uniq);
  return value == host_uniq_ || Refuse("wrong Host-Uniq: 0x%x\n", value);
}

void PppoeClient::BeginStep(PPPOEState state) {
  state_ = state;
  resends_ = 0;
  SendDiscoveryRequest();
}

void PppoeClient::SendDiscoveryRequest() {
  const bool is_padr = state_ == kPadrSent;
  ++host_uniq_;
  ByteWriter tags;
  AppendPppoeTag(tags, TagType::kServiceName, BytesOfElements(kServiceName));
  AppendPppoeTag(tags, TagType::kHostUniq, BytesOf(host_uniq_));
  if (is_padr && !ac_cookie_.empty() && !AppendPppoeTag(tags, TagType::kAcCookie, ac_cookie_))
    return;
  Send(is_padr ? PppoeCode::kPadr : PppoeCode::kPadi, tags.View());
}

void PppoeClient::Send(PppoeCode code, ByteSpan payload) const {
  const PppoeFrame frame{
      .ethernet = {code == PppoeCode::kPadi ? kBroadcastAddress : addresses_.concentrator,
                   addresses_.own,
                   code == PppoeCode::kSessionData ? EtherType::kPppoeSession
                                                   : EtherType::kPppoeDiscovery},
      .code = code,
      .session_id = state_ == kSession ? addresses_.session_id : uint16_t{0},
      .payload = payload};
  TraceFrame("PPPOE_Send_Frame", frame);
  sender_(frame.Build());
}

}  // namespace net

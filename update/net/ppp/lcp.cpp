#include "update/net/ppp/lcp.h"

#include "update/net/base/random.h"
#include "update/net/base/trace.h"

namespace net {
namespace {

enum LcpOption : uint8_t {
  kMaximumReceiveUnit = 1,
  kControlCharacterMap = 2,
  kAuthenticationProtocol = 3,
  kMagicNumber = 5,
  kProtocolCompression = 7,
  kAddressCompression = 8,
  kFcsAlternatives = 9,
};

constexpr uint8_t kPap[] = {0xC0, 0x23};
constexpr uint8_t kChapWithMd5[] = {0xC2, 0x23, 5};

}  // namespace

LCPService::LCPService(PppOutput& output)
    : ControlProtocol{PppProtocol::kLcp, output, 0}, magic_number_{NetRandom32()} {}

Bytes LCPService::RequestOptions() {
  NetDebugPrint("PPP LCP Configure Request\n");
  ByteWriter options;
  if (mru_wanted_)
    AppendOption(options, {kMaximumReceiveUnit, ByteWriter{}.BigU16(PppOutput::kMru).View()});
  if (magic_number_ != 0) {
    magic_number_ = NetRandom32();
    AppendOption(options, {kMagicNumber, BytesOf(magic_number_)});
  }
  return options.Take();
}

void LCPService::CheckPeerOptions(const std::vector<PppOption>& options, Objections& objections) {
  NetDebugPrint("LCP_Configure_Req_Check\n");
  auth_protocol_.reset();
  for (const PppOption& option : options) {
    switch (option.type) {
      case kMaximumReceiveUnit:
      case kControlCharacterMap:
      case kProtocolCompression:
      case kAddressCompression:
      case kFcsAlternatives: break;
      case kAuthenticationProtocol: CheckAuthentication(option.value, objections); break;
      case kMagicNumber: CheckMagicNumber(option.value, objections); break;
      default: AppendOption(objections.rejects, option);
    }
  }
}

void LCPService::CheckAuthentication(ByteSpan value, Objections& objections) {
  const PppProtocol protocol{ByteReader{value}.BigU16()};
  if (protocol == PppProtocol::kPap) {
    NetDebugPrint("PPP_PAP_PROTOCOL\n");
    auth_protocol_ = protocol;
  } else if (SameBytes(value, kChapWithMd5)) {
    NetDebugPrint("PPP_CHAP_PROTOCOL\n");
    auth_protocol_ = protocol;
  } else {
    AppendOption(objections.naks, {kAuthenticationProtocol,
                                   protocol == PppProtocol::kChap ? ByteSpan{kChapWithMd5} : kPap});
  }
}

// Our own number coming back means that the line may be looped.
void LCPService::CheckMagicNumber(ByteSpan value, Objections& objections) const {
  if (magic_number_ == 0 || !SameBytes(value, BytesOf(magic_number_))) return;
  AppendOption(objections.naks, {kMagicNumber, ByteWriter{}.BigU32(NetRandom32()).View()});
}

void LCPService::TakeNak(const PppOption& option, Objections& objections) {
  if (option.type == kMagicNumber) CheckMagicNumber(option.value, objections);
  if (option.type == kMaximumReceiveUnit) mru_wanted_ = false;  // PPPoE sets the limit anyway.
}

bool LCPService::TakeReject(const PppOption& option) {
  if (option.type == kMaximumReceiveUnit) mru_wanted_ = false;
  if (option.type == kMagicNumber) magic_number_ = 0;
  return true;
}

bool LCPService::ReceiveOwnCode(const PppPacket& packet) {
  switch (packet.code) {
    case kCodeReject: GiveUp(); return true;
    case kEchoRequest: SendEchoReply(packet); return true;
    case kEchoReply: return IsOpened();
    default: return packet.code == kDiscardRequest;
  }
}

void LCPService::SendEchoReply(const PppPacket& request) const {
  if (request.data.size() < sizeof magic_number_) return;
  Bytes data = ToVector(request.data);
  CopyBytes(data, BytesOf(magic_number_));
  Reply(request, kEchoReply, data);
}

void LCPService::RejectProtocol(uint16_t protocol, ByteSpan packet) const {
  ByteReader in{packet};
  const PppPacket header{in.U8(), in.U8(), {}};
  Reply(header, kProtocolReject, ByteWriter{}.BigU16(protocol).Append(packet).View());
}

}  // namespace net

/*
 * Plays the server side of a PPPoE connection by reacting to the frames that the card sends. A
 * client frame is recorded, goes through `line` and reaches Receive, which answers discovery
 * itself and hands session data to ReceivePpp for LCP, login and IPCP. Replies go out through
 * Send, where `line` gets hold of them too before the card delivers them. The card's callback
 * keeps a pointer to this object, which must therefore outlive the card's use of it.
 */
#include "tests/support/scripted_concentrator.h"

#include "platform/base/text.h"
#include "update/net/ppp/packet.h"

namespace fake {

ScriptedConcentrator::ScriptedConcentrator(NetworkCard& card) : card_{card} {
  card.on_frame = [this](ByteSpan bytes) {
    // `frame` is a copy: what `line` changes in it does not show in sent_by_client.
    Bytes frame = sent_by_client.emplace_back(ToVector(bytes));
    // `line` is asked once per frame, so 0 loses it and 2 makes two equal copies arrive.
    for (int copies = line(frame); copies > 0; --copies) Receive(frame);
  };
}

void ScriptedConcentrator::SendPadt(const MacAddress& source) {
  Send(PppoeCode::kPadt, {}, source);
}

void ScriptedConcentrator::Receive(ByteSpan bytes) {
  const auto frame = PppoeFrame::Parse(bytes);
  if (!frame) return;
  if (frame->code == PppoeCode::kPadi) {
    ByteWriter tags;
    // The client's own tags are returned first and the cookie is added last.
    tags.Append(frame->payload).BigU16(0x0102).BigU16(2).Ascii("AC");
    Send(PppoeCode::kPado, tags.BigU16(0x0104).BigU16(cookie.size()).Append(cookie).View());
  } else if (frame->code == PppoeCode::kPadr) {
    // The cookie has to be the end of the client's payload, so a client that puts another tag
    // behind it gets no answer. The size is checked first because last() must not ask for more
    // bytes than there are.
    if (frame->payload.size() >= cookie.size() &&
        SameBytes(frame->payload.last(cookie.size()), cookie))
      Send(PppoeCode::kPads, frame->payload);
  } else if (frame->code == PppoeCode::kSessionData) {
    ReceivePpp(frame->payload);
  }
}

// It has no timers: it repeats its own requests whenever the client repeats one.
void ScriptedConcentrator::ReceivePpp(ByteSpan payload) {
  using enum PppProtocol;
  ByteReader in{payload};
  const PppProtocol protocol{in.BigU16()};
  const auto packet = net::PppPacket::Parse(in.Rest());
  if (!packet) return;
  const auto [code, identifier, data] = *packet;

  if (protocol == kLcp && code == net::kConfigureRequest) {
    ByteWriter options;
    // The second byte counts the whole option, itself included: 1 + 1 + 2 = 4 for PAP, and one
    // more byte makes 5 for CHAP. Without a login neither option is sent.
    if (login == kPap) options.U8(3).U8(4).BigU16(0xC023);
    if (login == kChap) options.U8(3).U8(5).BigU16(0xC223).U8(5);
    SendPpp(kLcp, net::kConfigureRequest, 1, options.View());
    SendPpp(kLcp, net::kConfigureAck, identifier, data);
  } else if (protocol == kLcp && code == net::kConfigureAck && login == kChap) {
    SendPpp(kChap, 1, 7, Bytes{2, 0xAB, 0xCD});
  } else if (protocol == kPap) {
    // Only the end of the request is compared, so the user name plays no part.
    SendPpp(kPap, AsciiFromBytes(data).ends_with(password) ? 2 : 3, identifier, Bytes{0});
  } else if (protocol == kChap) {
    SendPpp(kChap, 3, identifier, {});
  } else if (protocol == kIpcp && code == net::kConfigureRequest) {
    // Each option is 6 bytes long: type, length and a 4-byte address. A request that does not
    // begin with exactly these 12 bytes is refused with them as the suggestion; once the client
    // repeats them, it gets the acknowledgement, preceded by the concentrator's own request.
    const Bytes assigned =
        ByteWriter{}.U8(3).U8(6).Write(kClientAddress).U8(0x81).U8(6).Write(kDnsServer).Take();
    const bool agreed =
        data.size() >= assigned.size() && SameBytes(data.first(assigned.size()), assigned);
    if (agreed) SendPpp(kIpcp, net::kConfigureRequest, 1, Bytes{3, 6, 10, 0, 0, 1});
    SendPpp(kIpcp, agreed ? net::kConfigureAck : net::kConfigureNak, identifier,
            agreed ? data : assigned);
  }
}

void ScriptedConcentrator::SendPpp(PppProtocol protocol, uint8_t code, uint8_t identifier,
                                   ByteSpan data) {
  Send(PppoeCode::kSessionData, ByteWriter{}
                                    .BigU16(static_cast<uint16_t>(protocol))
                                    .Append(net::PppPacket{code, identifier, data}.Build())
                                    .View());
}

void ScriptedConcentrator::Send(PppoeCode code, ByteSpan payload, const MacAddress& source) {
  const EtherType type =
      code == PppoeCode::kSessionData ? EtherType::kPppoeSession : EtherType::kPppoeDiscovery;
  // The offer carries session 0, as the session does not exist until the PADS.
  Bytes frame = PppoeFrame{.ethernet = {NetworkCard::kAddress, source, type},
                           .code = code,
                           .session_id = code == PppoeCode::kPado ? uint16_t{0} : kSessionId,
                           .payload = payload}
                    .Build();
  for (int copies = line(frame); copies > 0; --copies) card_.Deliver(frame);
}

}  // namespace fake

#include "update/net/ppp/authentication.h"

#include <bearssl/bearssl_hash.h>

#include "platform/runtime/library_guard.h"
#include "update/net/base/trace.h"

namespace net {
namespace {

enum PapCode : uint8_t { kAuthenticateRequest = 1, kAuthenticateAck, kAuthenticateNak };
enum ChapCode : uint8_t { kChallenge = 1, kResponse, kSuccess, kFailure };

using Digest = std::array<uint8_t, br_md5_SIZE>;

Digest Md5Digest(std::initializer_list<ByteSpan> pieces) {
  const LibraryGuard guard;
  br_md5_context context;
  br_md5_init(&context);
  for (const ByteSpan piece : pieces) br_md5_update(&context, piece.data(), piece.size());
  Digest digest;
  br_md5_out(&context, digest.data());
  Wipe(MutableBytesOf(context));
  return digest;
}

}  // namespace

PppLogin::PppLogin(std::u16string_view account, std::u16string_view password)
    : login_name{ToAscii(account.substr(0, kLongestText))},
      login_password{ToAscii(password.substr(0, kLongestText))} {}

PppLogin PppLogin::FromAscii(std::string_view account, std::string_view password) {
  PppLogin login{u"", u""};
  login.login_name = account.substr(0, kLongestText);
  login.login_password = password.substr(0, kLongestText);
  return login;
}

void Authentication::Start(std::optional<PppProtocol> protocol) {
  protocol_ = protocol;
  if (!protocol) {
    outcome_ = Outcome::kAccepted;
  } else if (protocol == PppProtocol::kPap) {
    NetDebugPrint("!!PPP PAP Configure Request!!\n");
    PapSendAuthentication();
  } else {
    NetDebugPrint("!!PPP CHAP Configure Request!!\n");  // The peer speaks first.
  }
}

void Authentication::Receive(PppProtocol protocol, const PppPacket& packet) {
  if (protocol != protocol_) return;
  if (protocol == PppProtocol::kPap) {
    NetDebugPrint("PPP_PAP_Interpret\n");
    if (packet.code == kAuthenticateAck) Finish(Outcome::kAccepted);
    if (packet.code == kAuthenticateNak) Finish(Outcome::kRefused);
  } else {
    NetDebugPrint("PPP_CHAP_Interpret\n");
    if (packet.code == kChallenge) ChapSendResponse(packet);
    if (packet.code == kSuccess) Finish(Outcome::kAccepted);
    if (packet.code == kFailure) Finish(Outcome::kRefused);
  }
}

void Authentication::Tick() {
  if (restart_timer_.Tick()) PapSendAuthentication();
}

void Authentication::PapSendAuthentication() {
  NetDebugPrint("PAP Send Authentication\n");
  const auto& [name, password] = config_;
  Bytes data = ByteWriter{}.U8(name.size()).Ascii(name).U8(password.size()).Ascii(password).Take();
  output_.Send(PppProtocol::kPap, {kAuthenticateRequest, output_.NextIdentifier(), data});
  Wipe(data);
  restart_timer_.Start();
}

void Authentication::ChapSendResponse(const PppPacket& challenge) const {
  ByteReader in{challenge.data};
  const ByteSpan value = in.Bytes(in.U8());
  if (!in.Ok()) return;
  const Digest digest =
      Md5Digest({BytesOf(challenge.identifier), BytesOfElements(config_.login_password), value});
  output_.Send(PppProtocol::kChap,
               {kResponse, challenge.identifier,
                ByteWriter{}.U8(digest.size()).Write(digest).Ascii(config_.login_name).View()});
}

void Authentication::Finish(Outcome outcome) {
  if (outcome == Outcome::kAccepted) NetDebugPrint("Authentication Success\n");
  outcome_ = outcome;
  restart_timer_.Stop();
}

}  // namespace net

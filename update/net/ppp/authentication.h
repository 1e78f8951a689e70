// Logging in to the peer with PAP (RFC 1334) or CHAP with MD5 (RFC 1994). The peer does not log in.
#pragma once

#include <string>

#include "platform/base/secret.h"
#include "update/net/ppp/packet.h"

namespace net {

struct PppLogin {
  static constexpr size_t kLongestText = 40;

  // Each character keeps its low byte, and what is beyond kLongestText is dropped.
  PppLogin(std::u16string_view account, std::u16string_view password);
  // For texts that are ASCII already, as other drivers give them.
  static PppLogin FromAscii(std::string_view account, std::string_view password);
  PppLogin(const PppLogin&) = default;
  PppLogin& operator=(const PppLogin&) = delete;
  ~PppLogin() { Wipe(login_password); }

  std::string login_name;
  std::string login_password;
};

class Authentication {
 public:
  enum class Outcome : uint8_t { kPending, kAccepted, kRefused };

  Authentication(PppOutput& output, const PppLogin& config) : output_{output}, config_{config} {}

  Outcome GetOutcome() const { return outcome_; }

  // Only packets of this protocol count from now on; without one, there is nothing to do.
  void Start(std::optional<PppProtocol> protocol);
  void Receive(PppProtocol protocol, const PppPacket& packet);
  // Twice a second.
  void Tick();

 private:
  void PapSendAuthentication();
  void ChapSendResponse(const PppPacket& challenge) const;
  void Finish(Outcome outcome);

  PppOutput& output_;
  const PppLogin config_;
  std::optional<PppProtocol> protocol_;
  Outcome outcome_ = Outcome::kPending;
  RestartTimer restart_timer_;
};

}  // namespace net

// A PPPoE access concentrator behind a fake network card, on a line that a test can make bad.
#pragma once

#include "tests/fake/network/network_card.h"

namespace fake {

class ScriptedConcentrator {
 public:
  static constexpr MacAddress kAddress = {0x52, 0x54, 0, 0, 0, 0xAC};
  static constexpr uint16_t kSessionId = 0x1234;
  static constexpr EFI_IPv4_ADDRESS kClientAddress = {10, 0, 0, 5};
  static constexpr EFI_IPv4_ADDRESS kDnsServer = {10, 0, 0, 53};

  explicit ScriptedConcentrator(NetworkCard& card);

  void SendPadt(const MacAddress& source = kAddress);

  std::optional<PppProtocol> login = PppProtocol::kPap;
  std::string password = "secret";  // PAP only: any CHAP response is accepted.
  Bytes cookie = Bytes(100, 0xCC);

  // Sees the frames of both directions, may change them, and says how often each arrives.
  std::function<int(Bytes& frame)> line = [](Bytes&) { return 1; };
  std::vector<Bytes> sent_by_client;

 private:
  void Receive(ByteSpan bytes);
  void ReceivePpp(ByteSpan payload);
  void Send(PppoeCode code, ByteSpan payload, const MacAddress& source = kAddress);
  void SendPpp(PppProtocol protocol, uint8_t code, uint8_t identifier, ByteSpan data);

  NetworkCard& card_;
};

}  // namespace fake

// DHCP, DNS and a web server behind a fake network card, which a test can make misbehave.
#pragma once

#include <map>

#include "tests/fake/network/network_card.h"

namespace fake {

// A recursive server's answer to the query, with one address.
Bytes DnsAnswer(ByteSpan query, const EFI_IPv4_ADDRESS& address);

std::string ZipOf(std::string_view name, ByteSpan data);

class ScriptedUpdateServer {
 public:
  static constexpr EFI_IPv4_ADDRESS kAddress = {203, 0, 113, 80};
  static constexpr char kIndexPath[] = "/pub/TAVO/mb/idx/AM4/private/TAVO-AX370-PRO.idx";
  static constexpr char kArchivePath[] = "/FW/NEW.zip";

  explicit ScriptedUpdateServer(NetworkCard& card);

  // An index with this one version, and its archive.
  void Offer(int version, std::string archive);

  std::map<std::string, std::string> files;
  size_t segment_size = 1400;
  // Gets every response before it is sent.
  std::function<void(NetworkCard::Response&)> tamper = [](NetworkCard::Response&) {};
  std::vector<std::string> requests;

 private:
  NetworkCard::Response Respond(const std::string& request);
};

}  // namespace fake

// The IP control protocol (RFC 1332, RFC 1877): gets our address and the DNS servers from the peer.
#pragma once

#include "update/net/base/address.h"
#include "update/net/ppp/control_protocol.h"

namespace net {

class IPCPService : public ControlProtocol {
 public:
  explicit IPCPService(PppOutput& output);

  const Ipv4Address& LocalAddress() const { return local_.address; }
  const Ipv4Address& PrimaryDnsAddress() const { return primary_dns_.address; }

 private:
  struct AddressOption {
    uint8_t type;
    const char* name;
    bool wanted = true;
    Ipv4Address address{};
  };

  Bytes RequestOptions() override;
  void CheckPeerOptions(const std::vector<PppOption>& options, Objections& objections) override;
  void TakeNak(const PppOption& option, Objections& objections) override;
  bool TakeReject(const PppOption& option) override;

  // Null for an option that is not one of ours, or has the wrong length.
  AddressOption* Find(const PppOption& option);

  AddressOption local_{0x03, "NCP_IP_ADDRESS"};
  AddressOption primary_dns_{0x81, "NCP_PRIMARY_DNS_ADDRESS"};
  AddressOption secondary_dns_{0x83, "NCP_SECONDARY_DNS_ADDRESS"};
};

}  // namespace net

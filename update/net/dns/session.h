// Asks one DNS server for addresses, over the platform's UDP.
#pragma once

#include "platform/uefi/protocols/udp4.h"
#include "update/net/base/address.h"
#include "update/net/base/operation.h"
#include "update/net/base/service_child.h"

namespace net {

// An answer came, but held no address that we accept. Failed() is false for it.
inline constexpr EFI_STATUS kDnsAnswerRejected{1};

// It publishes its record for the callers of the protocol.
class DnsResolver {
 public:
  DnsResolver(const Ipv4Address& station, const Ipv4Address& mask, const Ipv4Address& server,
              EFI_HANDLE image = nullptr, EFI_HANDLE protocol_handle = nullptr);
  DnsResolver(const DnsResolver&) = delete;
  DnsResolver& operator=(const DnsResolver&) = delete;

  // The routes are taken at once; the record is only named in ours.
  EFI_STATUS Connect(EFI_HANDLE device, const IpConfigRecord* record);

  // One query and one answer. EFI_TIMEOUT ends the session.
  Result<Ipv4Address> Resolve(std::string_view host);

  DnsSession& Record() { return record_; }

 private:
  EFI_STATUS Transmit();
  Result<Bytes> Receive();
  EFI_STATUS Await(decltype(EFI_UDP4_PROTOCOL::Receive) start, void* packet);

  EFI_UDP4_CONFIG_DATA config_;
  Bytes query_;
  EFI_UDP4_SESSION_DATA endpoints_{};
  EFI_UDP4_TRANSMIT_DATA transmit_data_{};
  Operation operation_;
  ServiceChild<EFI_UDP4_PROTOCOL> udp_;
  DnsSession record_{};
};

}  // namespace net

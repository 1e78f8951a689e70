// The way to the update server: a link, the name lookup and HTTP, in that order and through the
// private protocols. This is all that the screens use of the network client.
#pragma once

#include <functional>
#include <variant>

#include "update/net/http/update_index.h"
#include "update/net/ppp/authentication.h"
#include "update/net/protocols.h"

namespace net {

struct Dhcp {};

struct FixedAddress {
  Ipv4Address address{};
  Ipv4Address subnet_mask{};
  Ipv4Address gateway{};
  Ipv4Address dns_server{};
};

using ConnectionType = std::variant<Dhcp, PppLogin, FixedAddress>;

// A connection stays up until one of its steps fails, which tears it down.
class UpdateConnection {
 public:
  UpdateConnection() = default;
  UpdateConnection(const UpdateConnection&) = delete;
  UpdateConnection& operator=(const UpdateConnection&) = delete;
  ~UpdateConnection() { ForgetAddress(); }

  // Given the percentage that has arrived. It is called from the main flow, ten times a second.
  using ProgressListener = std::function<void(uint32_t percent)>;

  bool IsConnected() const { return network_connected_; }

  EFI_STATUS ConnectNetwork(const ConnectionType& type);
  Result<IndexEntry> FetchLatestFirmware();
  // Unzips the file and copies it to the USB drives. The bytes last until the next call here.
  Result<ByteSpan> Download(const IndexEntry& firmware, const ProgressListener& listener);
  void TearDown();

 private:
  EFI_STATUS Connect(const Dhcp& dhcp);
  EFI_STATUS Connect(const PppLogin& config);
  EFI_STATUS Connect(const FixedAddress& fixed);
  // Tries the first two interfaces, and keeps the index of the one on which the attempt works.
  EFI_STATUS OnEitherInterface(const std::vector<EFI_HANDLE>& devices,
                               const std::function<EFI_STATUS(EFI_HANDLE)>& attempt);
  EFI_HANDLE ChosenDevice(const std::vector<EFI_HANDLE>& devices) const;
  EFI_STATUS ReachServer(const Ipv4Address& dns_server);
  EFI_STATUS LookUpServer(const Ipv4Address& dns_server);
  EFI_STATUS TearDownOnFailure(EFI_STATUS status);
  // The record's route table is ours, from the pool, unless the cable filled it.
  EFI_STATUS SetAddress(const Ipv4Address& station, const Ipv4Address& mask,
                        std::span<const EFI_IP4_ROUTE_TABLE> routes);
  void ForgetAddress();

  NetworkProtocols* protocols_ = nullptr;
  bool network_connected_ = false;
  size_t interface_index_ = 0;
  std::string update_server_host_;
  std::string index_path_;
  IpConfigRecord ip_config_{};
  PPPOEService* pppoe_ = nullptr;
};

}  // namespace net

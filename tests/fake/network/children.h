// The protocol instances of a NetworkCard.
#pragma once

#include "platform/uefi/protocols/managed_network.h"
#include "platform/uefi/protocols/tcp4.h"
#include "platform/uefi/protocols/udp4.h"
#include "tests/fake/network/network_card.h"

namespace fake {

class Ip4Child : public NetworkChild {
 public:
  using NetworkChild::NetworkChild;
  Interface<EFI_IP4_PROTOCOL> protocol{this};
};

class ManagedNetworkChild : public NetworkChild {
 public:
  explicit ManagedNetworkChild(NetworkCard& card);
  void OnFrame(ByteSpan frame) override;
  Interface<EFI_MANAGED_NETWORK_PROTOCOL> protocol{this};

 private:
  EFI_STATUS GetModeData(EFI_MANAGED_NETWORK_CONFIG_DATA* config, EFI_SIMPLE_NETWORK_MODE* mode);
  EFI_STATUS Configure(const EFI_MANAGED_NETWORK_CONFIG_DATA* config);
  EFI_STATUS Transmit(NetworkToken* token);
  EFI_STATUS Receive(NetworkToken* token);
  void PassOnFrame();

  EtherType filter_{};
  std::deque<Bytes> frames_;
  Bytes lent_frame_;
  EFI_MANAGED_NETWORK_RECEIVE_DATA lent_data_{};
  EFI_EVENT recycle_event_;
};

class UdpChild : public NetworkChild {
 public:
  explicit UdpChild(NetworkCard& card);
  Interface<EFI_UDP4_PROTOCOL> protocol{this};

 private:
  EFI_STATUS Configure(const EFI_UDP4_CONFIG_DATA* config);
  EFI_STATUS Transmit(NetworkToken* token);
  EFI_STATUS Receive(NetworkToken* token);
  EFI_STATUS Cancel(NetworkToken* /*token*/) { return AbortReceive(); }

  EFI_IPv4_ADDRESS server_{};
  std::optional<Bytes> answer_;
  EFI_UDP4_RECEIVE_DATA lent_data_{};
  EFI_EVENT recycle_event_;
};

class TcpChild : public NetworkChild {
 public:
  explicit TcpChild(NetworkCard& card);
  Interface<EFI_TCP4_PROTOCOL> protocol{this};

 private:
  EFI_STATUS Configure(const EFI_TCP4_CONFIG_DATA* config);
  EFI_STATUS Connect(NetworkToken* token);
  EFI_STATUS Transmit(NetworkToken* token);
  EFI_STATUS Receive(NetworkToken* token);
  EFI_STATUS Close(NetworkToken* token) { return Complete(token); }
  EFI_STATUS Poll();

  EFI_IPv4_ADDRESS server_{};
  NetworkCard::Response response_;
};

}  // namespace fake

// The Ethernet frames of one type on one network card, through the managed network protocol.
#pragma once

#include "platform/network/ethernet.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocols/managed_network.h"
#include "update/net/base/service_child.h"

namespace net {

// Use it at TPL_CALLBACK, which is where the receiver is called.
class FrameChannel {
 public:
  using Receiver = std::function<void(ByteSpan frame)>;

  ~FrameChannel() { Close(); }

  EFI_STATUS Open(EFI_HANDLE controller, EtherType type, Receiver receiver);
  void Close();

  Result<MacAddress> OwnAddress() const;
  // Does not wait, and a failure is just another lost frame.
  void Send(Bytes frame);
  // Takes frames from the card sooner than its timer would. Call it from the main flow.
  void Poll() const { mnp_->Poll(mnp_.Get()); }

 private:
  struct Transmission {
    ~Transmission();

    Bytes frame;
    EFI_MANAGED_NETWORK_TRANSMIT_DATA data;
    NetworkToken token;
    Event completion;
  };

  EFI_STATUS PostReceive();
  void OnReceived();

  Receiver receiver_;
  NetworkToken receive_token_{};
  Event received_;
  std::vector<std::unique_ptr<Transmission>> transmissions_;
  ServiceChild<EFI_MANAGED_NETWORK_PROTOCOL> mnp_;
};

}  // namespace net

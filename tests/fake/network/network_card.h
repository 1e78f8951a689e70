// A network interface as the platform's drivers offer it. There is no IP stack behind it: what is
// sent goes to functions that the test supplies, and without them nobody answers.
#pragma once

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "platform/network/ethernet.h"
#include "platform/uefi/protocols/ip4_config2.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/clock.h"
#include "tests/fake/core/device.h"

namespace fake {

class NetworkCard;

// One instance of MNP, IP4, UDP4 or TCP4.
class NetworkChild {
 public:
  explicit NetworkChild(NetworkCard& card) : card_{card} {}
  virtual ~NetworkChild() = default;

  virtual void OnFrame(ByteSpan /*frame*/) {}

  EFI_HANDLE handle = nullptr;

 protected:
  // Polling takes 20 ms.
  EFI_STATUS Wait() const;
  EFI_STATUS AddRoute(bool remove, const EFI_IPv4_ADDRESS* subnet, const EFI_IPv4_ADDRESS* mask,
                      const EFI_IPv4_ADDRESS* gateway) const;
  static EFI_STATUS Complete(NetworkToken* token, EFI_STATUS status = EFI_SUCCESS);
  EFI_STATUS AbortReceive();

  NetworkCard& card_;
  NetworkToken* receive_token_ = nullptr;
};

class NetworkCard : public Device {
 public:
  static constexpr MacAddress kAddress = {0x52, 0x54, 0, 0, 0, 0x01};
  static constexpr EFI_IPv4_ADDRESS kLeasedAddress = {10, 0, 0, 50};

  struct Response {
    std::deque<std::string> segments;
    bool then_close = false;
  };

  using Device::Device;
  using Device::machine;
  void PowerOn() override;

  std::optional<Duration> dhcp_delay;             // Without one there is no DHCP server.
  std::vector<EFI_IP4_ROUTE_TABLE> lease_routes;  // What DHCP gives beside the address.
  std::vector<EFI_IP4_ROUTE_TABLE> routes_added;  // To any UDP or TCP instance.
  std::function<std::optional<Bytes>(const EFI_IPv4_ADDRESS& server, ByteSpan query)> on_datagram;
  std::function<Response(const std::string& request)> on_request;
  std::function<void(ByteSpan frame)> on_frame;
  std::vector<EFI_IPv4_ADDRESS> connections;  // The server of each TCP connection so far.

  // The frame arrives a millisecond later.
  void Deliver(Bytes frame);
  size_t live_children() const { return children_.size(); }

 private:
  template <typename Child>
  void OfferService();
  template <typename Child>
  EFI_STATUS CreateChild(EFI_HANDLE* handle);
  EFI_STATUS DestroyChild(EFI_HANDLE handle);
  EFI_STATUS SetData(EFI_IP4_CONFIG2_DATA_TYPE type, size_t size, const void* data);
  EFI_STATUS GetData(EFI_IP4_CONFIG2_DATA_TYPE type, size_t* size, void* data);

  EFI_HANDLE handle_ = nullptr;
  Interface<EFI_IP4_CONFIG2_PROTOCOL> config_{this};
  std::list<Interface<EFI_SERVICE_BINDING_PROTOCOL>> services_;
  std::list<std::unique_ptr<NetworkChild>> children_;
  std::optional<Duration> lease_time_;
};

}  // namespace fake

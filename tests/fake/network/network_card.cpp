#include "tests/fake/network/network_card.h"

#include "tests/fake/machine.h"
#include "tests/fake/network/children.h"

namespace fake {

EFI_STATUS NetworkChild::Wait() const {
  card_.machine().clock().Advance(20ms);
  return EFI_SUCCESS;
}

EFI_STATUS NetworkChild::AddRoute(bool remove, const EFI_IPv4_ADDRESS* subnet,
                                  const EFI_IPv4_ADDRESS* mask,
                                  const EFI_IPv4_ADDRESS* gateway) const {
  if (!subnet || !mask || !gateway) return EFI_INVALID_PARAMETER;
  if (!remove) card_.routes_added.push_back({*subnet, *mask, *gateway});
  return EFI_SUCCESS;
}

EFI_STATUS NetworkChild::Complete(NetworkToken* token, EFI_STATUS status) {
  token->Status = status;
  return BootServices().SignalEvent(token->Event);
}

EFI_STATUS NetworkChild::AbortReceive() {
  return receive_token_ ? Complete(std::exchange(receive_token_, nullptr), EFI_ABORTED)
                        : EFI_SUCCESS;
}

void NetworkCard::PowerOn() {
  children_.clear();
  services_.clear();
  lease_time_.reset();
  config_.Bind<&NetworkCard::SetData>(config_.SetData);
  config_.Bind<&NetworkCard::GetData>(config_.GetData);
  handle_ = machine().handles().Install(config_.get());
  OfferService<ManagedNetworkChild>();
  OfferService<Ip4Child>();
  OfferService<UdpChild>();
  OfferService<TcpChild>();
}

void NetworkCard::Deliver(Bytes frame) {
  machine().clock().After(1ms, [this, frame = std::move(frame)] {
    machine().events().RunAtTpl(TPL_CALLBACK, [&] {
      for (const auto& child : children_) child->OnFrame(frame);
    });
  });
}

template <typename Child>
void NetworkCard::OfferService() {
  auto& service = services_.emplace_back(this);
  service.Bind<&NetworkCard::CreateChild<Child>>(service.CreateChild);
  service.Bind<&NetworkCard::DestroyChild>(service.DestroyChild);
  machine().handles().Install(decltype(Child::protocol)::kServiceBindingGuid, service.get(),
                              handle_);
}

template <typename Child>
EFI_STATUS NetworkCard::CreateChild(EFI_HANDLE* handle) {
  auto child = std::make_unique<Child>(*this);
  *handle = child->handle = machine().handles().Install(child->protocol.get());
  children_.push_back(std::move(child));
  return EFI_SUCCESS;
}

EFI_STATUS NetworkCard::DestroyChild(EFI_HANDLE handle) {
  machine().handles().Remove(handle);
  children_.remove_if([handle](const auto& child) { return child->handle == handle; });
  return EFI_SUCCESS;
}

EFI_STATUS NetworkCard::SetData(EFI_IP4_CONFIG2_DATA_TYPE, size_t size, const void* data) {
  lease_time_.reset();
  if (FromBytes<uint32_t>(BytesAt(data, size)) == Ip4Config2PolicyDhcp && dhcp_delay)
    lease_time_ = machine().now() + *dhcp_delay;
  return EFI_SUCCESS;
}

EFI_STATUS NetworkCard::GetData(EFI_IP4_CONFIG2_DATA_TYPE, size_t* size, void* data) {
  // As the platform does it, the route table follows the record in the same buffer.
  const size_t routes_size = lease_routes.size() * sizeof(EFI_IP4_ROUTE_TABLE);
  const size_t needed = sizeof(EFI_IP4_CONFIG2_INTERFACE_INFO) + routes_size;
  if (std::exchange(*size, needed) < needed) return EFI_BUFFER_TOO_SMALL;
  EFI_IP4_CONFIG2_INTERFACE_INFO info{.Name = u"eth0"};
  if (lease_time_ && machine().now() >= *lease_time_) {
    auto* routes =
        reinterpret_cast<EFI_IP4_ROUTE_TABLE*>(static_cast<uint8_t*>(data) + sizeof info);
    std::copy(lease_routes.begin(), lease_routes.end(), routes);
    info.StationAddress = kLeasedAddress;
    info.SubnetMask = {255, 255, 255, 0};
    info.RouteTableSize = static_cast<uint32_t>(lease_routes.size());
    info.RouteTable = routes;
  }
  *static_cast<EFI_IP4_CONFIG2_INTERFACE_INFO*>(data) = info;
  return EFI_SUCCESS;
}

}  // namespace fake

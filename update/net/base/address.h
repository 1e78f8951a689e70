// IPv4 addresses, and the record of where this machine is on its network.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "update/net/records.h"

namespace net {

inline constexpr Ipv4Address kNoAddress = {0, 0, 0, 0};

// Four numbers with dots between them. White space may come before and after.
std::optional<Ipv4Address> ParseAddress(std::string_view text);
std::string AddressText(const Ipv4Address& address);

// Our own copy of where this machine is, which a connection keeps for as long as it lasts.
struct LocalAddress {
  Ipv4Address station_address{};
  Ipv4Address subnet_mask{};
  std::vector<EFI_IP4_ROUTE_TABLE> routes;
};

// Gives a UDP or TCP instance the routes that lead through a gateway; it knows the others.
template <typename Protocol>
EFI_STATUS AddRoutes(Protocol* instance, std::span<const EFI_IP4_ROUTE_TABLE> routes) {
  for (const auto& [subnet, mask, gateway] : routes) {
    if (gateway == kNoAddress) continue;
    RETURN_IF_FAILED(instance->Routes(instance, false, &subnet, &mask, &gateway));
  }
  return EFI_SUCCESS;
}

// What the steps of a connection hand on to each other.
struct SharedAddresses {
  Ipv4Address net_station_address{};
  Ipv4Address net_dns_server_address{};
  Ipv4Address dns_resolved_address{};
};

}  // namespace net

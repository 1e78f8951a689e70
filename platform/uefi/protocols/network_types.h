// What the UEFI network protocols have in common.
#pragma once

#include <array>

#include "platform/uefi/types.h"

inline constexpr EFI_STATUS EFI_CONNECTION_FIN{kStatusErrorBit | 104};
inline constexpr EFI_STATUS EFI_CONNECTION_RESET{kStatusErrorBit | 105};
inline constexpr EFI_STATUS EFI_CONNECTION_REFUSED{kStatusErrorBit | 106};

using EFI_IPv4_ADDRESS = std::array<uint8_t, 4>;
using EFI_MAC_ADDRESS = std::array<uint8_t, 32>;

struct EFI_IP4_ROUTE_TABLE {
  EFI_IPv4_ADDRESS SubnetAddress;
  EFI_IPv4_ADDRESS SubnetMask;
  EFI_IPv4_ADDRESS GatewayAddress;
};
static_assert(sizeof(EFI_IP4_ROUTE_TABLE) == 12);

// Makes the handles that carry a network protocol, which names its GUID as `kServiceBindingGuid`.
struct EFI_SERVICE_BINDING_PROTOCOL {
  EFI_STATUS(EFIAPI* CreateChild)(EFI_SERVICE_BINDING_PROTOCOL* self, EFI_HANDLE* child);
  EFI_STATUS(EFIAPI* DestroyChild)(EFI_SERVICE_BINDING_PROTOCOL* self, EFI_HANDLE child);
};
static_assert(sizeof(EFI_SERVICE_BINDING_PROTOCOL) == 16);

struct NetworkFragment {
  uint32_t FragmentLength;
  void* FragmentBuffer;
};
static_assert(sizeof(NetworkFragment) == 16);

// An operation in progress: the driver sets the status and signals the event when it is over.
struct NetworkToken {
  EFI_EVENT Event;
  EFI_STATUS Status;
  union {
    void* Packet;       // The protocol's receive or transmit data.
    bool AbortOnClose;  // Of a TCP close.
  };
};
static_assert(sizeof(NetworkToken) == 24);

// Opened, but never called.
struct EFI_IP4_PROTOCOL {
  static constexpr EFI_GUID kGuid = "41D94CD2-35B6-455A-8258-D4E51334AADD"_guid;
  static constexpr EFI_GUID kServiceBindingGuid = "C51711E7-B4BF-404A-BFB8-0A048EF1FFE4"_guid;
};

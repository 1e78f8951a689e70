// Datagrams over IPv4.
#pragma once

#include "platform/uefi/protocols/network_types.h"

struct EFI_UDP4_CONFIG_DATA {
  bool AcceptBroadcast;
  bool AcceptPromiscuous;
  bool AcceptAnyPort;
  bool AllowDuplicatePort;
  uint8_t TypeOfService;
  uint8_t TimeToLive;
  bool DoNotFragment;
  uint32_t ReceiveTimeout;
  uint32_t TransmitTimeout;
  bool UseDefaultAddress;
  EFI_IPv4_ADDRESS StationAddress;
  EFI_IPv4_ADDRESS SubnetMask;
  uint16_t StationPort;
  EFI_IPv4_ADDRESS RemoteAddress;
  uint16_t RemotePort;
};
static_assert(sizeof(EFI_UDP4_CONFIG_DATA) == 36);

struct EFI_UDP4_SESSION_DATA {
  EFI_IPv4_ADDRESS SourceAddress;
  uint16_t SourcePort;
  EFI_IPv4_ADDRESS DestinationAddress;
  uint16_t DestinationPort;
};
static_assert(sizeof(EFI_UDP4_SESSION_DATA) == 12);

struct EFI_UDP4_TRANSMIT_DATA {
  EFI_UDP4_SESSION_DATA* UdpSessionData;
  EFI_IPv4_ADDRESS* GatewayAddress;
  uint32_t DataLength;
  uint32_t FragmentCount;
  NetworkFragment FragmentTable[1];
};
static_assert(sizeof(EFI_UDP4_TRANSMIT_DATA) == 40);

struct EFI_UDP4_RECEIVE_DATA {
  EFI_TIME TimeStamp;
  EFI_EVENT RecycleSignal;
  EFI_UDP4_SESSION_DATA UdpSession;
  uint32_t DataLength;
  uint32_t FragmentCount;
  NetworkFragment FragmentTable[1];
};
static_assert(sizeof(EFI_UDP4_RECEIVE_DATA) == 64);

struct EFI_UDP4_PROTOCOL {
  static constexpr EFI_GUID kGuid = "3AD9DF29-4501-478D-B1F8-7F7FE70E50F3"_guid;
  static constexpr EFI_GUID kServiceBindingGuid = "83F01464-99BD-45E5-B383-AF6305D8E9E6"_guid;
  using Self = EFI_UDP4_PROTOCOL;

  EFI_STATUS(EFIAPI* GetModeData)(Self* self, EFI_UDP4_CONFIG_DATA* config, void* ip_mode,
                                  void* managed_config, void* card);
  EFI_STATUS(EFIAPI* Configure)(Self* self, const EFI_UDP4_CONFIG_DATA* config);
  void* Groups;
  EFI_STATUS(EFIAPI* Routes)(Self* self, bool remove, const EFI_IPv4_ADDRESS* subnet,
                             const EFI_IPv4_ADDRESS* mask, const EFI_IPv4_ADDRESS* gateway);
  EFI_STATUS(EFIAPI* Transmit)(Self* self, NetworkToken* token);
  EFI_STATUS(EFIAPI* Receive)(Self* self, NetworkToken* token);
  EFI_STATUS(EFIAPI* Cancel)(Self* self, NetworkToken* token);
  EFI_STATUS(EFIAPI* Poll)(Self* self);
};
static_assert(sizeof(EFI_UDP4_PROTOCOL) == 64);

// Streams over IPv4.
#pragma once

#include "platform/uefi/protocols/network_types.h"

struct EFI_TCP4_ACCESS_POINT {
  bool UseDefaultAddress;
  EFI_IPv4_ADDRESS StationAddress;
  EFI_IPv4_ADDRESS SubnetMask;
  uint16_t StationPort;
  EFI_IPv4_ADDRESS RemoteAddress;
  uint16_t RemotePort;
  bool ActiveFlag;
};
static_assert(sizeof(EFI_TCP4_ACCESS_POINT) == 20);

struct EFI_TCP4_OPTION {
  uint32_t ReceiveBufferSize;
  uint32_t SendBufferSize;
  uint32_t MaxSynBackLog;
  uint32_t ConnectionTimeout;
  uint32_t DataRetries;
  uint32_t FinTimeout;
  uint32_t TimeWaitTimeout;
  uint32_t KeepAliveProbes;
  uint32_t KeepAliveTime;
  uint32_t KeepAliveInterval;
  bool EnableNagle;
  bool EnableTimeStamp;
  bool EnableWindowScaling;
  bool EnableSelectiveAck;
  bool EnablePathMtuDiscovery;
};
static_assert(sizeof(EFI_TCP4_OPTION) == 48);

struct EFI_TCP4_CONFIG_DATA {
  uint8_t TypeOfService;
  uint8_t TimeToLive;
  EFI_TCP4_ACCESS_POINT AccessPoint;
  EFI_TCP4_OPTION* ControlOption;
};
static_assert(sizeof(EFI_TCP4_CONFIG_DATA) == 32);

struct EFI_TCP4_RECEIVE_DATA {
  bool UrgentFlag;
  uint32_t DataLength;
  uint32_t FragmentCount;
  NetworkFragment FragmentTable[1];
};
static_assert(sizeof(EFI_TCP4_RECEIVE_DATA) == 32);

struct EFI_TCP4_TRANSMIT_DATA {
  bool Push;
  bool Urgent;
  uint32_t DataLength;
  uint32_t FragmentCount;
  NetworkFragment FragmentTable[1];
};
static_assert(sizeof(EFI_TCP4_TRANSMIT_DATA) == 32);

struct EFI_TCP4_PROTOCOL {
  static constexpr EFI_GUID kGuid = "65530BC7-A359-410F-B010-5AADC7EC2B62"_guid;
  static constexpr EFI_GUID kServiceBindingGuid = "00720665-67EB-4A99-BAF7-D3C33A1C7CC9"_guid;
  using Self = EFI_TCP4_PROTOCOL;

  void* GetModeData;
  EFI_STATUS(EFIAPI* Configure)(Self* self, const EFI_TCP4_CONFIG_DATA* config);
  EFI_STATUS(EFIAPI* Routes)(Self* self, bool remove, const EFI_IPv4_ADDRESS* subnet,
                             const EFI_IPv4_ADDRESS* mask, const EFI_IPv4_ADDRESS* gateway);
  EFI_STATUS(EFIAPI* Connect)(Self* self, NetworkToken* token);
  void* Accept;
  EFI_STATUS(EFIAPI* Transmit)(Self* self, NetworkToken* token);
  EFI_STATUS(EFIAPI* Receive)(Self* self, NetworkToken* token);
  EFI_STATUS(EFIAPI* Close)(Self* self, NetworkToken* token);
  void* Cancel;
  EFI_STATUS(EFIAPI* Poll)(Self* self);
};
static_assert(sizeof(EFI_TCP4_PROTOCOL) == 80);

// How a network interface gets its IPv4 address.
#pragma once

#include "platform/uefi/protocols/network_types.h"

enum EFI_IP4_CONFIG2_DATA_TYPE : uint32_t {
  Ip4Config2DataTypeInterfaceInfo,
  Ip4Config2DataTypePolicy
};
enum EFI_IP4_CONFIG2_POLICY : uint32_t { Ip4Config2PolicyStatic, Ip4Config2PolicyDhcp };

struct EFI_IP4_CONFIG2_INTERFACE_INFO {
  char16_t Name[32];
  uint8_t IfType;
  uint32_t HwAddressSize;
  EFI_MAC_ADDRESS HwAddress;
  EFI_IPv4_ADDRESS StationAddress;
  EFI_IPv4_ADDRESS SubnetMask;
  uint32_t RouteTableSize;
  EFI_IP4_ROUTE_TABLE* RouteTable;
};
static_assert(sizeof(EFI_IP4_CONFIG2_INTERFACE_INFO) == 128);

struct EFI_IP4_CONFIG2_PROTOCOL {
  static constexpr EFI_GUID kGuid = "5B446ED1-E30B-4FAA-871A-3654ECA36080"_guid;
  using Self = EFI_IP4_CONFIG2_PROTOCOL;

  EFI_STATUS(EFIAPI* SetData)(Self* self, EFI_IP4_CONFIG2_DATA_TYPE type, size_t size,
                              const void* data);
  EFI_STATUS(EFIAPI* GetData)(Self* self, EFI_IP4_CONFIG2_DATA_TYPE type, size_t* size, void* data);
  void* RegisterDataNotify;
  void* UnregisterDataNotify;
};
static_assert(sizeof(EFI_IP4_CONFIG2_PROTOCOL) == 32);

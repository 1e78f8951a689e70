// The five private protocols under which the network client is published, all on one handle.
//
// The client owns the sessions that the Init operations hand out. Each lives until the next Init
// of its protocol, or until CloseNetworkSessions; a session that is no longer current is refused.
// The records that cross the protocols are those of records.h.
#pragma once

#include "platform/base/result.h"
#include "update/net/base/address.h"
#include "update/net/records.h"

namespace net {

class HttpSession;
class PPPOEService;  // Its callers only hand it back.

// Lists the network interfaces that a protocol can work on. The caller frees the buffer.
template <typename Protocol>
using DeviceLister = EFI_STATUS(EFIAPI*)(Protocol* self, size_t* count, EFI_HANDLE** handles);

struct TAVO_CABLE_PROTOCOL {
  static constexpr EFI_GUID kGuid = "AD5308BB-8507-4A42-A917-45370EDBCFFB"_guid;
  using Self = TAVO_CABLE_PROTOCOL;

  EFI_HANDLE ImageHandle;
  DeviceLister<Self> DeviceHandle;
  EFI_STATUS(EFIAPI* Start)(Self* self, EFI_HANDLE controller, IpConfigRecord* record);
  EFI_STATUS(EFIAPI* Stop)(Self* self);
};
static_assert(sizeof(TAVO_CABLE_PROTOCOL) == 32);

struct TAVO_PPPOE_PROTOCOL {
  static constexpr EFI_GUID kGuid = "22F737C9-F55B-4DAF-AC4E-D75EB60FE65A"_guid;
  using Self = TAVO_PPPOE_PROTOCOL;

  EFI_HANDLE ImageHandle;
  EFI_HANDLE Handle;
  DeviceLister<Self> DeviceHandle;
  EFI_STATUS(EFIAPI* PPPOEInit)(Self* self, EFI_HANDLE controller, PPPOEService** service,
                                PppoeConfig* config);
  EFI_STATUS(EFIAPI* Discovery)(Self* self, PPPOEService* service);
  EFI_STATUS(EFIAPI* Session)(Self* self, PPPOEService* service, Ipv4Address* local_address,
                              Ipv4Address* dns_server);
  EFI_STATUS(EFIAPI* Stop)(Self* self, PPPOEService* service);
};
static_assert(sizeof(TAVO_PPPOE_PROTOCOL) == 56);

// It takes the station and the server from SharedAddresses, and leaves its result there.
struct TAVO_DNS_PROTOCOL {
  static constexpr EFI_GUID kGuid = "523E5D4F-0EEA-44E3-9513-D15B92D20F96"_guid;
  using Self = TAVO_DNS_PROTOCOL;

  EFI_HANDLE ImageHandle;
  EFI_HANDLE Handle;
  DeviceLister<Self> DNSDeviceHandle;
  EFI_STATUS(EFIAPI* DNSInit)(Self* self, DnsSession** session, const Ipv4Address* subnet_mask);
  EFI_STATUS(EFIAPI* DNSConnect)(Self* self, EFI_HANDLE device, const IpConfigRecord* record,
                                 DnsSession* session);
  // Only EFI_SUCCESS gives an address; see kDnsAnswerRejected.
  EFI_STATUS(EFIAPI* GetIPbyName)(Self* self, DnsSession* session, const char* host);
  EFI_STATUS(EFIAPI* GetIdxIPbyName)(Self* self, DnsSession* session);
};
static_assert(sizeof(TAVO_DNS_PROTOCOL) == 56);

// It connects to the address that was resolved last.
struct TAVO_HTTP_PROTOCOL {
  static constexpr EFI_GUID kGuid = "91B026B9-6411-4E82-8426-3AB17C27FC56"_guid;
  using Self = TAVO_HTTP_PROTOCOL;

  EFI_HANDLE ImageHandle;
  EFI_HANDLE Handle;
  HTTPptr* CurrentSession;
  DeviceLister<Self> DeviceHandle;
  // A text that is no address leaves `address` as it was, and still gives EFI_SUCCESS.
  EFI_STATUS(EFIAPI* StrToIPv4)(const char16_t* text, Ipv4Address* address);
  EFI_STATUS(EFIAPI* HTTPInit)(Self* self, HTTPptr** session, const Ipv4Address* station,
                               const Ipv4Address* subnet_mask);
  EFI_STATUS(EFIAPI* HTTPConnect)(Self* self, EFI_HANDLE device, const IpConfigRecord* record,
                                  HTTPptr* session);
  // Leaves the index's entries in the session's record.
  EFI_STATUS(EFIAPI* GET_Idx)(Self* self, HTTPptr* session, const char* host, const char* path);
  void* Reserved;
  EFI_STATUS(EFIAPI* HTTPDisconnect)(Self* self, HTTPptr* session);
  const char16_t* FileName;  // What the copy on the USB drives is called.
};
static_assert(sizeof(TAVO_HTTP_PROTOCOL) == 88);

struct TAVO_DOWNLOAD_PROTOCOL {
  static constexpr EFI_GUID kGuid = "F43B7AC1-F230-4037-B208-095D64858CB6"_guid;
  using Self = TAVO_DOWNLOAD_PROTOCOL;

  HTTPptr* CurrentSession;
  // The image belongs to the session, until its next download.
  EFI_STATUS(EFIAPI* Download_File)(HTTPptr** session, const char* host, const char* path,
                                    bool unzip, bool copy_to_usb, uint8_t** image, size_t* size);
  EFI_STATUS(EFIAPI* GetProgress)(Self* self, uint64_t* content_length, uint64_t* received);
};
static_assert(sizeof(TAVO_DOWNLOAD_PROTOCOL) == 24);

struct NetworkProtocols {
  TAVO_CABLE_PROTOCOL cable;
  TAVO_PPPOE_PROTOCOL pppoe;
  TAVO_DNS_PROTOCOL dns;
  TAVO_HTTP_PROTOCOL http;
  TAVO_DOWNLOAD_PROTOCOL download;
};

// Installs them at the first call; later calls only find them.
Result<NetworkProtocols*> InstallNetworkProtocols();

void CloseNetworkSessions();

// Our own object behind a record that HTTPInit handed out, while it is current.
HttpSession* HttpSessionOf(const HTTPptr* record);

}  // namespace net

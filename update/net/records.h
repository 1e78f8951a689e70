// The records that callers of the private network protocols hand in or read back. Other drivers
// declare them on their own, so these are plain structures with a fixed layout; the client keeps
// its own state elsewhere.
#pragma once

#include <cstddef>
#include <span>

#include "platform/uefi/protocols/ip4_config2.h"
#include "platform/uefi/protocols/tcp4.h"
#include "platform/uefi/protocols/udp4.h"

namespace net {

using Ipv4Address = EFI_IPv4_ADDRESS;

// Where this machine is on its network. The route table comes from the pool; whoever fills the
// record allocates it.
struct IpConfigRecord {
  Ipv4Address StationAddress;
  Ipv4Address SubnetMask;
  uint32_t RouteCount;
  EFI_IP4_ROUTE_TABLE* RouteTable;
};
static_assert(sizeof(EFI_IP4_ROUTE_TABLE) == 12);
static_assert(sizeof(IpConfigRecord) == 24 && offsetof(IpConfigRecord, SubnetMask) == 4 &&
              offsetof(IpConfigRecord, RouteCount) == 8 &&
              offsetof(IpConfigRecord, RouteTable) == 16);

// A table that the record says it has but does not point to counts as none.
inline std::span<const EFI_IP4_ROUTE_TABLE> RoutesOf(const IpConfigRecord& record) {
  if (!record.RouteTable) return {};
  return {record.RouteTable, record.RouteCount};
}

// The caller allocates it zeroed and writes the two texts; PPPOEInit fills in the rest.
struct PppoeConfig {
  static constexpr size_t kTextSize = 41;  // 40 characters and the terminator.

  const uint8_t* ServiceName;
  uint32_t ServiceNameLength;
  uint8_t* ACName;
  uint32_t ACNameLength;
  uint8_t* ACCookie;
  uint32_t ACCookieLength;
  uint32_t SendCount;
  uint16_t LcpRequestLength;
  uint16_t Mru;
  uint8_t WantAccm;
  uint8_t WantMru;
  uint8_t NameLength;
  uint8_t PasswordLength;
  char Login_Name[kTextSize];
  char Login_Password[kTextSize];
  Ipv4Address RequestedAddress;
  Ipv4Address PrimaryDns;
  Ipv4Address SecondaryDns;
};
static_assert(offsetof(PppoeConfig, ACName) == 16 && offsetof(PppoeConfig, ACCookie) == 32 &&
              offsetof(PppoeConfig, SendCount) == 44 && offsetof(PppoeConfig, Mru) == 50 &&
              offsetof(PppoeConfig, NameLength) == 54 && offsetof(PppoeConfig, Login_Name) == 56 &&
              offsetof(PppoeConfig, Login_Password) == 97 &&
              offsetof(PppoeConfig, RequestedAddress) == 138 &&
              offsetof(PppoeConfig, SecondaryDns) == 146 && sizeof(PppoeConfig) == 152);

// One entry of the update index. The texts are cut to fit, and always end in a terminator.
struct IndexRecord {
  static constexpr size_t kNameLength = 64;
  static constexpr size_t kPathLength = 128;

  const char16_t* Module_name;  // Never filled.
  char16_t Name[kNameLength];
  uint64_t Version;
  uint16_t Year;  // Counted from 2000.
  uint8_t Month;
  uint8_t Day;
  char16_t ROMPath[kPathLength];  // The folder, without its last separator.
};
static_assert(offsetof(IndexRecord, Name) == 8 && offsetof(IndexRecord, Version) == 136 &&
              offsetof(IndexRecord, Year) == 144 && offsetof(IndexRecord, Day) == 147 &&
              offsetof(IndexRecord, ROMPath) == 148 && sizeof(IndexRecord) == 408);

// One connection to the update server, as HTTPInit hands it out.
struct HTTPptr {
  static constexpr size_t kIndexRecords = 20;
  static constexpr size_t kFileNameLength = 128;

  const IpConfigRecord* AddressRecord;  // As given to HTTPConnect, or null.
  uint8_t* Rom;                         // What the last download unzipped.
  uint64_t RomSize;
  uint8_t* ZipData;  // The last file downloaded.
  uint64_t zipRomSize;
  char16_t outFileName[kFileNameLength];  // The archive entry's name.
  void* Tcp4pack;                         // The connection; it is the client's own.
  void* SpareRecord;
  EFI_HANDLE ImageHandle;
  EFI_HANDLE ProtocolHandle;
  // The last index: the first record is its latest complete entry, those after it its complete
  // entries from the second on.
  uint8_t EntryCount;
  IndexRecord* IdexDataptr;
  const EFI_TCP4_CONFIG_DATA* TcpConfiguration;
};
static_assert(offsetof(HTTPptr, outFileName) == 40 && offsetof(HTTPptr, Tcp4pack) == 296 &&
              offsetof(HTTPptr, ImageHandle) == 312 && offsetof(HTTPptr, EntryCount) == 328 &&
              offsetof(HTTPptr, IdexDataptr) == 336 && offsetof(HTTPptr, TcpConfiguration) == 344 &&
              sizeof(HTTPptr) == 352);

// One name server's session, as DNSInit hands it out.
struct DnsSession {
  const IpConfigRecord* AddressRecord;  // As given to DNSConnect, or null.
  void* Udp4pack;                       // The UDP instance; it is the client's own.
  EFI_HANDLE ImageHandle;
  EFI_HANDLE ProtocolHandle;
  const EFI_UDP4_CONFIG_DATA* Udp4CfgData;
  uint16_t TransactionId;  // Of the last query.
};
static_assert(offsetof(DnsSession, Udp4CfgData) == 32 &&
              offsetof(DnsSession, TransactionId) == 40 && sizeof(DnsSession) == 48);

}  // namespace net

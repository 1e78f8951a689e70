// How the update's PPPoE client tells the platform's network driver to frame IP packets.
#pragma once

#include "platform/network/ethernet.h"

struct TavoPppoeData {
  static constexpr EFI_GUID kGuid = "A9ED37BF-4A20-469B-86C2-B90FB6F3F7F4"_guid;

  bool Enabled;
  MacAddress ClientAddress;
  MacAddress ServerAddress;
  uint8_t Unused = 0;  // Published as well, so never left to chance.
  EtherType Type;
  uint8_t VersionAndType;
  PppoeCode Code;
  uint16_t SessionId;  // Big-endian, unlike the other numbers.
  PppProtocol Protocol;
};
static_assert(sizeof(TavoPppoeData) == 22 && offsetof(TavoPppoeData, ServerAddress) == 7 &&
              offsetof(TavoPppoeData, Unused) == 13 && offsetof(TavoPppoeData, Type) == 14 &&
              offsetof(TavoPppoeData, SessionId) == 18 && offsetof(TavoPppoeData, Protocol) == 20);

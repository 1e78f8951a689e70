// Ethernet frames, and the PPPoE header (RFC 2516) that they can carry.
#pragma once

#include <array>
#include <optional>

#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"

using MacAddress = std::array<uint8_t, 6>;
inline constexpr MacAddress kBroadcastAddress = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

enum class EtherType : uint16_t {
  kIpv4 = 0x0800,
  kArp = 0x0806,
  kPppoeDiscovery = 0x8863,
  kPppoeSession = 0x8864,
};

struct EthernetHeader {
  static constexpr size_t kSize = 14;

  MacAddress destination;
  MacAddress source;
  EtherType type;

  static EthernetHeader Read(ByteReader& in) {
    return {in.Read<MacAddress>(), in.Read<MacAddress>(), EtherType{in.BigU16()}};
  }
  void Write(ByteWriter& out) const {
    out.Write(destination).Write(source).BigU16(static_cast<uint16_t>(type));
  }
};

enum class PppoeCode : uint8_t {
  kSessionData = 0x00,
  kPado = 0x07,
  kPadi = 0x09,
  kPadr = 0x19,
  kPads = 0x65,
  kPadt = 0xA7,
};

struct PppoeFrame {
  static constexpr uint8_t kVersionAndType = 0x11;

  EthernetHeader ethernet;
  uint8_t version_and_type = kVersionAndType;
  PppoeCode code;
  uint16_t session_id;
  ByteSpan payload;

  // Nothing when the frame is shorter than its headers say. The payload is borrowed from it.
  static std::optional<PppoeFrame> Parse(ByteSpan frame) {
    ByteReader in{frame};
    const PppoeFrame parsed{EthernetHeader::Read(in), in.U8(), PppoeCode{in.U8()}, in.BigU16(),
                            in.Bytes(in.BigU16())};
    return in.Ok() ? std::optional{parsed} : std::nullopt;
  }

  Bytes Build() const {
    ByteWriter out;
    ethernet.Write(out);
    return out.U8(version_and_type)
        .Write(code)
        .BigU16(session_id)
        .BigU16(payload.size())
        .Append(payload)
        .Take();
  }
};

// The first two bytes of a session frame's payload.
enum class PppProtocol : uint16_t {
  kIpv4 = 0x0021,
  kIpcp = 0x8021,
  kLcp = 0xC021,
  kPap = 0xC023,
  kChap = 0xC223,
};

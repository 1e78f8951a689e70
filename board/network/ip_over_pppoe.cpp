#include "board/network/ip_over_pppoe.h"

#include <utility>

namespace board {
namespace {

constexpr uint16_t kLargestSegment = 1452;

struct [[gnu::packed]] Ipv4Header {
  uint8_t version_and_words;
  uint8_t service;
  uint16_t length;
  uint16_t identification;
  uint16_t flags_and_offset;
  uint8_t time_to_live;
  uint8_t protocol;
};

struct [[gnu::packed]] TcpHeader {
  uint16_t ports[2];
  uint32_t sequence_numbers[2];
  uint8_t words_and_reserved;
  uint8_t flags;
  uint16_t window;
  uint16_t checksum;
  uint16_t urgent;
};
static_assert(sizeof(TcpHeader) == 20);

struct ArpPacket {
  struct Station {
    MacAddress hardware;
    std::array<uint8_t, 4> ip;
  };
  std::array<uint8_t, 7> formats;
  uint8_t operation;
  Station sender;
  Station target;
};
static_assert(sizeof(ArpPacket) == 28);

// Replaces a 16-bit number of a TCP segment and corrects the checksum for it (RFC 1624).
void PatchSegment(MutableByteSpan segment, size_t offset, uint16_t value) {
  uint16_t stored = __builtin_bswap16(value);
  auto old = FromBytes<uint16_t>(segment.subspan(offset));
  CopyBytes(segment.subspan(offset), BytesOf(stored));
  if (offset % 2 != 0) {
    stored = __builtin_bswap16(stored);
    old = __builtin_bswap16(old);
  }

  const MutableByteSpan field = segment.subspan(offsetof(TcpHeader, checksum));
  uint32_t sum = (FromBytes<uint16_t>(field) ^ 0xFFFFu) + (old ^ 0xFFFFu) + stored;
  while (sum > 0xFFFF) sum = (sum & 0xFFFF) + (sum >> 16);
  CopyBytes(field, BytesOf(static_cast<uint16_t>(~sum)));
}

void ClampSegmentSize(MutableByteSpan packet) {
  constexpr uint8_t kTcp = 6;
  constexpr uint16_t kFragmentOffset = 0x1FFF;
  constexpr uint8_t kSyn = 0x02;
  enum Option : uint8_t { kEnd, kNoOperation, kSegmentSize };

  const auto ip = FromBytes<Ipv4Header>(packet);
  const size_t ip_size = (ip.version_and_words & 0x0Fu) * sizeof(uint32_t);
  if (ip.protocol != kTcp || (__builtin_bswap16(ip.flags_and_offset) & kFragmentOffset) ||
      ip_size > packet.size())
    return;
  const MutableByteSpan segment = packet.subspan(ip_size);
  const auto tcp = FromBytes<TcpHeader>(segment);
  if (!(tcp.flags & kSyn)) return;

  ByteReader in{ByteReader{segment}.Bytes((tcp.words_and_reserved >> 4) * sizeof(uint32_t))};
  in.Skip(sizeof tcp);
  while (const uint8_t option = in.U8()) {
    if (option == kNoOperation) continue;
    const size_t length = in.U8();
    const size_t offset = in.Position();
    const ByteSpan value = in.Bytes(length - (sizeof option + sizeof(uint8_t)));
    if (option == kSegmentSize && ByteReader{value}.BigU16() > kLargestSegment)
      PatchSegment(segment, offset, kLargestSegment);
  }
}

}  // namespace

std::optional<Bytes> WrapIpFrame(const TavoPppoeData& session, ByteSpan frame) {
  ByteReader in{frame};
  if (EthernetHeader::Read(in).type != EtherType::kIpv4) return std::nullopt;
  Bytes payload =
      ByteWriter{}.BigU16(static_cast<uint16_t>(session.Protocol)).Append(in.Rest()).Take();
  ClampSegmentSize(std::span{payload}.subspan(sizeof session.Protocol));
  return PppoeFrame{{session.ServerAddress, session.ClientAddress, session.Type},
                    session.VersionAndType,
                    session.Code,
                    __builtin_bswap16(session.SessionId),
                    payload}
      .Build();
}

std::optional<Bytes> UnwrapIpFrame(const TavoPppoeData& session, ByteSpan frame) {
  const auto wrapped = PppoeFrame::Parse(frame);
  if (!wrapped || wrapped->ethernet.type != session.Type ||
      wrapped->ethernet.source != session.ServerAddress ||
      wrapped->session_id != __builtin_bswap16(session.SessionId)) {
    return std::nullopt;
  }
  ByteReader in{wrapped->payload};
  if (PppProtocol{in.BigU16()} != session.Protocol) return std::nullopt;

  ByteWriter out;
  EthernetHeader{wrapped->ethernet.destination, session.ServerAddress, EtherType::kIpv4}.Write(out);
  Bytes plain = out.Append(in.Rest()).Take();
  ClampSegmentSize(std::span{plain}.subspan(EthernetHeader::kSize));
  return plain;
}

std::optional<Bytes> AnswerArpRequest(const TavoPppoeData& session, ByteSpan frame) {
  enum Operation : uint8_t { kRequest = 1, kReply };
  ByteReader in{frame};
  const EtherType type = EthernetHeader::Read(in).type;
  auto arp = in.Read<ArpPacket>();
  if (type != EtherType::kArp || arp.operation != kRequest || arp.sender.ip == arp.target.ip)
    return std::nullopt;

  arp.operation = kReply;
  std::swap(arp.sender, arp.target);
  arp.sender.hardware = session.ServerAddress;
  ByteWriter out;
  EthernetHeader{session.ClientAddress, session.ServerAddress, type}.Write(out);
  return out.Write(arp).Take();
}

}  // namespace board

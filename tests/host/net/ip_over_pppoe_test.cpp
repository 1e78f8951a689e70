// The board's framing of IP packets during a PPPoE session.

#include "board/network/ip_over_pppoe.h"

#include <gtest/gtest.h>

namespace board {
namespace {

constexpr MacAddress kOneEnd = {2, 0, 0, 0, 0, 1};
constexpr MacAddress kOtherEnd = {2, 0, 0, 0, 0, 2};

TavoPppoeData Session(const MacAddress& client, const MacAddress& server, uint16_t id = 7) {
  return {.Enabled = true,
          .ClientAddress = client,
          .ServerAddress = server,
          .Type = EtherType::kPppoeSession,
          .VersionAndType = 0x11,
          .Code = PppoeCode::kSessionData,
          .SessionId = id,
          .Protocol = PppProtocol::kIpv4};
}

// Its checksum makes the words of the segment add up to all ones.
Bytes SynFrame(uint16_t segment_size, size_t padding) {
  ByteWriter tcp;
  tcp.Fill(12, 0x37)
      .U8(0x70)
      .U8(0x02)
      .Fill(6)
      .Fill(padding, 1)
      .U8(2)
      .U8(4)
      .BigU16(segment_size)
      .Fill(4 - padding);
  Bytes segment = tcp.Take();
  uint32_t sum = 0;
  for (const uint16_t word : ElementsFromBytes<uint16_t>(segment)) sum += word;
  CopyBytes(std::span{segment}.subspan(16), BytesOf(static_cast<uint16_t>(0xFFFF - sum % 0xFFFF)));

  ByteWriter out;
  EthernetHeader{kOtherEnd, kOneEnd, EtherType::kIpv4}.Write(out);
  return out.U8(0x45).Fill(8).U8(6).Fill(10).Append(segment).Take();
}

TEST(IpOverPppoeTest, APacketCrossesItsOwnSessionWithASegmentSizeThatFits) {
  for (const size_t padding : {0, 1}) {
    for (const auto [sent, received] : {std::pair{1460, 1452}, {536, 536}}) {
      const auto wrapped = WrapIpFrame(Session(kOneEnd, kOtherEnd), SynFrame(sent, padding));
      ASSERT_TRUE(wrapped);
      EXPECT_EQ(UnwrapIpFrame(Session(kOtherEnd, kOneEnd), *wrapped), SynFrame(received, padding));
      EXPECT_FALSE(UnwrapIpFrame(Session(kOtherEnd, kOneEnd, 8), *wrapped));
    }
  }
}

}  // namespace
}  // namespace board

#include "update/net/dns/message.h"

#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"
#include "update/net/base/trace.h"

namespace net {
namespace {

constexpr uint16_t kResponse = 0x8000;
constexpr uint16_t kRecursionDesired = 0x0100;
constexpr uint16_t kRecursionAvailable = 0x0080;
constexpr uint16_t kResponseCode = 0x000F;

constexpr uint16_t kTypeA = 1;
constexpr uint16_t kClassIn = 1;

constexpr size_t kLongestLabel = 63;
constexpr size_t kLongestName = 253;
constexpr uint8_t kPointerMark = 0xC0;

struct Header {
  uint16_t id, flags, questions, answers, authorities, additions;

  static Header Read(ByteReader& in) {
    return {in.BigU16(), in.BigU16(), in.BigU16(), in.BigU16(), in.BigU16(), in.BigU16()};
  }
};

// A name ends with an empty label, or with a pointer to its rest, which we need not follow.
ByteSpan ReadName(ByteReader& in) {
  ByteReader start = in;
  while (const uint8_t length = in.U8()) {
    if (length >= kPointerMark) {
      in.Skip(1);
      break;
    }
    if (length > kLongestLabel) in.Fail();
    in.Skip(length);
  }
  return start.Bytes(in.Position() - start.Position());
}

bool ReadAddressKind(ByteReader& in) {
  const uint16_t type = in.BigU16();
  const uint16_t record_class = in.BigU16();
  return type == kTypeA && record_class == kClassIn;
}

// Leaves the reader at the first record.
bool AnswersQuery(const Header& header, ByteReader& in, ByteSpan query) {
  ByteReader query_in{query};
  const Header asked = Header::Read(query_in);
  constexpr uint16_t kRequired = kResponse | kRecursionAvailable;

  if (header.id != asked.id) return Refuse("Transaction ID wrong!\n");
  if ((header.flags & (kRequired | kResponseCode)) != kRequired)
    return Refuse("Query error: not standard query!\n");
  if (header.questions != asked.questions) return Refuse("question count wrong!\n");
  if (!SameBytes(ReadName(in), ReadName(query_in))) return Refuse("question query wrong!\n");
  return ReadAddressKind(in) || Refuse("Not Type A,Class IN!\n");
}

}  // namespace

std::optional<Bytes> BuildDnsQuery(uint16_t id, std::string_view host) {
  if (host.ends_with('.')) host.remove_suffix(1);
  if (host.empty() || host.size() > kLongestName) return std::nullopt;

  ByteWriter out;
  out.BigU16(id).BigU16(kRecursionDesired).BigU16(1).BigU16(0).BigU16(0).BigU16(0);
  for (const std::string_view label : Split(host, ".")) {
    if (label.empty() || label.size() > kLongestLabel) return std::nullopt;
    out.U8(label.size()).Ascii(label);
  }
  return out.U8(0).BigU16(kTypeA).BigU16(kClassIn).Take();
}

std::optional<Ipv4Address> DnsParseAnswer(ByteSpan query, ByteSpan answer) {
  ByteReader in{answer};
  const Header header = Header::Read(in);
  if (!AnswersQuery(header, in, query)) return std::nullopt;

  for (uint16_t i = 0; i < header.answers; ++i) {
    ReadName(in);
    const bool is_address = ReadAddressKind(in);
    in.Skip(sizeof(uint32_t));  // The time to live.
    const ByteSpan data = in.Bytes(in.BigU16());
    if (!in.Ok()) break;
    NetDebugPrint("AnswerLen = %d\n", data.size());
    if (is_address && data.size() == sizeof(Ipv4Address)) return FromBytes<Ipv4Address>(data);
  }
  NetDebugPrint("no IP answer!\n");
  return std::nullopt;
}

}  // namespace net

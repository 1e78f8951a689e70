#include "update/net/ppp/packet.h"

#include <algorithm>

#include "platform/base/secret.h"

namespace net {
namespace {

constexpr size_t kOptionHeaderSize = 2;

}  // namespace

std::optional<PppPacket> PppPacket::Parse(ByteSpan bytes) {
  ByteReader in{bytes};
  PppPacket packet{in.U8(), in.U8(), {}};
  const size_t length = in.BigU16();
  if (length < kHeaderSize) return std::nullopt;
  packet.data = in.Bytes(length - kHeaderSize);
  return in.Ok() ? std::optional{packet} : std::nullopt;
}

Bytes PppPacket::Build() const {
  return ByteWriter{}.U8(code).U8(identifier).BigU16(kHeaderSize + data.size()).Append(data).Take();
}

std::vector<PppOption> ParseOptions(ByteSpan data) {
  std::vector<PppOption> options;
  for (ByteReader in{data}; !in.AtEnd();) {
    const uint8_t type = in.U8();
    const size_t length = in.U8();
    if (length < kOptionHeaderSize) break;
    const ByteSpan value = in.Bytes(length - kOptionHeaderSize);
    if (in.Ok()) options.push_back({type, value});
  }
  return options;
}

void AppendOption(ByteWriter& out, const PppOption& option) {
  out.U8(option.type).U8(kOptionHeaderSize + option.value.size()).Append(option.value);
}

void PppOutput::Send(PppProtocol protocol, PppPacket packet, size_t area) const {
  packet.data = packet.data.first(std::min(packet.data.size(), kMru - PppPacket::kHeaderSize));
  Bytes bytes = packet.Build();
  bytes.resize(std::max(bytes.size(), area));
  Bytes payload = ByteWriter{}.BigU16(static_cast<uint16_t>(protocol)).Append(bytes).Take();
  sender_(payload);
  Wipe(bytes);  // PAP sends the password as it is.
  Wipe(payload);
}

}  // namespace net

#include "board/boot/parked_keys.h"

#include "board/variables.h"
#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"

namespace board {

std::vector<StoredHotKey> ReadParkedKeys() {
  const auto record = ReadVariableAlloc(kParkedKeysVariable);
  if (!record) return {};
  std::vector<StoredHotKey> keys;
  ByteReader in{*record};
  while (in.Ok() && !in.AtEnd()) {
    const uint16_t place = in.U16();
    const uint16_t size = in.U16();
    const ByteSpan bytes = in.Bytes(size);
    keys.push_back({place, ToVector(bytes)});
  }
  if (!in.Ok()) return {};
  return keys;
}

void WriteParkedKeys(std::span<const StoredHotKey> keys) {
  ByteWriter out;
  for (const StoredHotKey& key : keys) {
    out.U16(key.place).U16(static_cast<uint16_t>(key.bytes.size())).Append(key.bytes);
  }
  UpdateVariable(kParkedKeysVariable, kStored, out.View());
}

}  // namespace board

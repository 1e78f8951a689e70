#include "board/boot/parked_keys.h"

#include "board/variables.h"
#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"

namespace board {
namespace {

// Without runtime access, so that no operating system can read or change the record.
constexpr uint32_t kRecordAttributes = kStored;

}  // namespace

std::vector<StoredHotKey> ReadParkedKeys() {
  uint32_t attributes = 0;
  const auto record = ReadVariableAlloc(kParkedKeysVariable, &attributes);
  if (!record || attributes != kRecordAttributes) return {};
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
  // The store keeps the attributes that a variable was made with, so one made with others has to
  // go first.
  if (Failed(UpdateVariable(kParkedKeysVariable, kRecordAttributes, out.View()))) {
    DeleteVariable(kParkedKeysVariable);
    UpdateVariable(kParkedKeysVariable, kRecordAttributes, out.View());
  }
}

}  // namespace board

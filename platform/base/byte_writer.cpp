#include "platform/base/byte_writer.h"

ByteWriter& ByteWriter::Append(ByteSpan bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

ByteWriter& ByteWriter::Fill(size_t count, uint8_t byte) {
  bytes_.resize(bytes_.size() + count, byte);
  return *this;
}

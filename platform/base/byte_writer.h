// Builds records, files and packets in a buffer that grows.
#pragma once

#include <string_view>
#include <utility>

#include "platform/base/bytes.h"
#include "platform/base/guid.h"

// Numbers are little-endian unless their name says otherwise. Calls can be chained.
class ByteWriter {
 public:
  ByteWriter& U8(uint8_t value) { return Write(value); }
  ByteWriter& U16(uint16_t value) { return Write(value); }
  ByteWriter& U24(uint32_t value) { return Append(BytesOf(value).first(3)); }
  ByteWriter& U32(uint32_t value) { return Write(value); }
  ByteWriter& U64(uint64_t value) { return Write(value); }
  ByteWriter& BigU16(uint16_t value) { return U16(__builtin_bswap16(value)); }
  ByteWriter& BigU32(uint32_t value) { return U32(__builtin_bswap32(value)); }
  ByteWriter& Guid(const EFI_GUID& guid) { return Write(guid); }
  ByteWriter& Ascii(std::string_view text) { return Append(BytesOfElements(text)); }
  ByteWriter& Ucs2(std::u16string_view text) { return Append(BytesOfElements(text)); }
  ByteWriter& TerminatedAscii(std::string_view text) { return Ascii(text).U8(0); }
  ByteWriter& TerminatedUcs2(std::u16string_view text) { return Ucs2(text).U16(0); }

  template <typename Record>
  ByteWriter& Write(const Record& record) {
    return Append(BytesOf(record));
  }
  ByteWriter& Append(ByteSpan bytes);
  ByteWriter& Fill(size_t count, uint8_t byte = 0);

  size_t Size() const { return bytes_.size(); }
  ByteSpan View() const { return bytes_; }
  Bytes Take() { return std::exchange(bytes_, {}); }

 private:
  Bytes bytes_;
};

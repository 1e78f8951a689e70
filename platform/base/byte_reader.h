// The bounded reader through which outside bytes are parsed.
#pragma once

#include <string>

#include "platform/base/bytes.h"
#include "platform/base/guid.h"

// A read past the end gives zeros or nothing and makes Ok() false for good, so a parser reads a
// whole record and checks once. Numbers are little-endian unless their name says otherwise.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes) : bytes_{bytes} {}

  bool Ok() const { return ok_; }
  bool AtEnd() const { return Remaining() == 0; }
  size_t Position() const { return position_; }
  size_t Remaining() const { return bytes_.size() - position_; }

  uint8_t U8() { return Read<uint8_t>(); }
  uint16_t U16() { return Read<uint16_t>(); }
  uint32_t U24() { return FromBytes<uint32_t>(Bytes(3)); }
  uint32_t U32() { return Read<uint32_t>(); }
  uint64_t U64() { return Read<uint64_t>(); }
  uint16_t BigU16() { return __builtin_bswap16(U16()); }
  uint32_t BigU32() { return __builtin_bswap32(U32()); }
  EFI_GUID Guid() { return Read<EFI_GUID>(); }

  template <typename Record>
  Record Read() {
    return FromBytes<Record>(Bytes(sizeof(Record)));
  }

  ByteSpan Bytes(size_t count) {
    if (!ok_ || count > Remaining()) {
      Fail();
      return {};
    }
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }
  ByteSpan Rest() { return Bytes(Remaining()); }

  // Text up to a terminator, which is consumed; a missing one is a failure.
  std::u16string TerminatedUcs2();
  std::string TerminatedAscii();

  void Skip(size_t count) { Bytes(count); }
  void Seek(size_t position);

  // For a parser that finds a value it cannot accept.
  void Fail() {
    ok_ = false;
    position_ = bytes_.size();
  }

 private:
  ByteSpan bytes_;
  size_t position_ = 0;
  bool ok_ = true;
};

#include "platform/base/byte_reader.h"

namespace {

template <typename Char>
std::basic_string<Char> ReadTerminated(ByteReader& in) {
  std::basic_string<Char> text;
  while (const auto character = in.Read<Char>()) text += character;
  if (!in.Ok()) text.clear();
  return text;
}

}  // namespace

std::u16string ByteReader::TerminatedUcs2() { return ReadTerminated<char16_t>(*this); }

std::string ByteReader::TerminatedAscii() { return ReadTerminated<char>(*this); }

void ByteReader::Seek(size_t position) {
  if (!ok_ || position > bytes_.size()) return Fail();
  position_ = position;
}

#include "platform/image/jpeg/entropy.h"

#include "platform/image/jpeg/markers.h"

namespace jpeg {

uint8_t EntropyReader::ReadSymbol(const HuffmanTable& table) {
  // The codes of one length are consecutive numbers, so only the distance from the first counts.
  size_t rank = 0;
  size_t first_symbol = 0;
  for (const uint8_t count : table.counts) {
    rank = rank * 2 + static_cast<size_t>(ReadBit());
    if (rank < count) return table.symbols[first_symbol + rank];
    rank -= count;
    first_symbol += count;
  }
  return 0;
}

int EntropyReader::ReadValue(int size) {
  if (size == 0) return 0;
  int value = 0;
  for (int i = 0; i < size; ++i) value = value * 2 + ReadBit();
  const bool is_negative = value >> (size - 1) == 0;
  return is_negative ? value - ((1 << size) - 1) : value;
}

bool EntropyReader::SkipRestartMarker() {
  // Any number of fill bytes may stand before the marker.
  size_t marker = 0;
  while (marker + 1 < data_.size() && data_[marker] == kMarkerPrefix &&
         data_[marker + 1] == kMarkerPrefix) {
    ++marker;
  }
  if (data_.size() - marker < 2 || data_[marker] != kMarkerPrefix ||
      !IsRestartMarker(data_[marker + 1])) {
    return false;
  }
  data_ = data_.subspan(marker + 2);
  bits_left_ = 0;
  return true;
}

inline int EntropyReader::ReadBit() {
  if (bits_left_ == 0) {
    byte_ = ReadByte();
    bits_left_ = 8;
  }
  return byte_ >> --bits_left_ & 1;
}

uint8_t EntropyReader::ReadByte() {
  while (data_.size() >= 2 && data_[0] == kMarkerPrefix) {
    const bool is_data = data_[1] == 0;
    data_ = data_.subspan(2);
    if (is_data) return kMarkerPrefix;
  }
  if (data_.empty()) {
    exhausted_ = true;
    return 0;
  }
  const uint8_t byte = data_.front();
  data_ = data_.subspan(1);
  return byte;
}

}  // namespace jpeg

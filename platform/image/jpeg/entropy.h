// Reads the Huffman-coded coefficients of a baseline JPEG scan.

#pragma once

#include <cstdint>

#include "platform/base/bytes.h"

namespace jpeg {

struct HuffmanTable {
  static constexpr size_t kMaxCodeLength = 16;

  ByteSpan counts;   // How many codes there are of each length from 1 up.
  ByteSpan symbols;  // One for each code, in the order of the codes.
};

// Past the end of the data every bit is 0.
class EntropyReader {
 public:
  explicit EntropyReader(ByteSpan data) : data_{data} {}

  // Whether bits were asked for that the data does not have.
  bool IsExhausted() const { return exhausted_; }

  // A code that the table does not have gives symbol 0, which ends a block.
  uint8_t ReadSymbol(const HuffmanTable& table);
  // A signed number of `size` bits, at most 15.
  int ReadValue(int size);
  // Drops the rest of the current byte and the restart marker after it, with the fill bytes before
  // the marker, if there is one.
  bool SkipRestartMarker();

 private:
  int ReadBit();
  uint8_t ReadByte();

  ByteSpan data_;
  uint8_t byte_ = 0;
  int bits_left_ = 0;
  bool exhausted_ = false;
};

}  // namespace jpeg

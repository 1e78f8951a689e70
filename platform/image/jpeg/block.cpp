#include "platform/image/jpeg/block.h"

namespace jpeg {
namespace {

constexpr uint8_t kZigZagToNatural[kBlockSize] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

constexpr uint8_t kEndOfBlock = 0;

// Without these, the truncations of the transform add up to a dark dot in each block's corner.
constexpr int kGuardBits = 6;

int32_t DropGuardBits(int64_t value) {
  return static_cast<int32_t>((value + (1 << (kGuardBits - 1))) >> kGuardBits);
}

// With Cn for cos(n * pi / 16), these are C4, and 1 / (2 * Cn) for the others.
constexpr int64_t kC4 = 11585;
constexpr int64_t kHalfSecant1 = 8352;
constexpr int64_t kHalfSecant2 = 8867;
constexpr int64_t kHalfSecant3 = 9852;
constexpr int64_t kHalfSecant5 = 14745;
constexpr int64_t kHalfSecant6 = 21407;
constexpr int64_t kHalfSecant7 = 41990;

constexpr int64_t Times(int64_t factor, int64_t value) { return factor * value >> kFractionBits; }

// Lee's fast algorithm, in place on eight values that lie `stride` apart.
void InverseDct8(int32_t* values, size_t stride) {
  const auto x = [&](size_t i) -> int64_t { return values[i * stride]; };

  const int64_t sum = Times(kC4, x(0)) + Times(kC4, x(4));
  const int64_t difference = Times(kC4, x(0)) - Times(kC4, x(4));
  const int64_t m26 = Times(kC4, x(2) + x(6));
  const int64_t c = Times(kHalfSecant2, x(2) + m26);
  const int64_t e = Times(kHalfSecant6, x(2) - m26);
  const int64_t even[] = {sum + c, difference + e, difference - e, sum - c};

  const int64_t m35 = Times(kC4, x(3) + x(5));
  const int64_t m = Times(kC4, x(1) + x(3) + x(5) + x(7));
  const int64_t f = Times(kHalfSecant2, x(1) + x(3) + m);
  const int64_t g = Times(kHalfSecant6, x(1) + x(3) - m);
  const int64_t h = x(1) + m35;
  const int64_t k = x(1) - m35;
  const int64_t odd[] = {Times(kHalfSecant1, h + f), Times(kHalfSecant3, k + g),
                         Times(kHalfSecant5, k - g), Times(kHalfSecant7, h - f)};

  for (size_t i = 0; i < std::size(even); ++i) {
    values[i * stride] = static_cast<int32_t>((even[i] + odd[i]) >> 1);
    values[(kBlockSide - 1 - i) * stride] = static_cast<int32_t>((even[i] - odd[i]) >> 1);
  }
}

}  // namespace

void DecodeBlock(EntropyReader& in, const ComponentTables& tables, int16_t& predictor,
                 Block& block) {
  // A symbol has the size of a value in its low half, and the zeros before it in its high half.
  block.fill(0);
  predictor = static_cast<int16_t>(predictor + in.ReadValue(in.ReadSymbol(tables.dc) % 16));
  block[0] = predictor * tables.quantization[0] << kGuardBits;
  size_t last_used = 0;
  for (size_t index = 1; index < kBlockSize; ++index) {
    const uint8_t symbol = in.ReadSymbol(tables.ac);
    if (symbol == kEndOfBlock) break;
    index += symbol / 16U;
    const int value = in.ReadValue(symbol % 16);
    if (index >= kBlockSize) break;
    block[kZigZagToNatural[index]] = value * tables.quantization[index] << kGuardBits;
    last_used = std::max<size_t>(last_used, kZigZagToNatural[index]);
  }

  // Rows of zeros stay zeros, and a logo is mostly made of flat blocks.
  for (size_t row = 0; row <= last_used; row += kBlockSide) InverseDct8(&block[row], 1);
  if (last_used == 0) {
    InverseDct8(block.data(), kBlockSide);
    return block.fill(DropGuardBits(block[0]));
  }
  for (size_t column = 0; column < kBlockSide; ++column) InverseDct8(&block[column], kBlockSide);
  for (int32_t& sample : block) sample = DropGuardBits(sample);
}

}  // namespace jpeg

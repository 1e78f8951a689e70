// Runs of bytes, owned and borrowed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;
using MutableByteSpan = std::span<uint8_t>;

inline Bytes ToVector(ByteSpan bytes) { return {bytes.begin(), bytes.end()}; }

inline ByteSpan BytesAt(const void* data, size_t size) {
  return {static_cast<const uint8_t*>(data), size};
}

// The bytes of a number or record, as they lie in memory.
template <typename T>
ByteSpan BytesOf(const T& object) {
  static_assert(std::is_trivially_copyable_v<T>);
  return BytesAt(&object, sizeof object);
}

template <typename T>
MutableByteSpan MutableBytesOf(T& object) {
  static_assert(std::is_trivially_copyable_v<T>);
  return {reinterpret_cast<uint8_t*>(&object), sizeof object};
}

// The bytes of the elements of a string, vector or span.
template <typename Container>
ByteSpan BytesOfElements(const Container& elements) {
  return BytesAt(elements.data(), elements.size() * sizeof *elements.data());
}

// Copies as much as fits and returns how much that was.
inline size_t CopyBytes(MutableByteSpan to, ByteSpan from) {
  const size_t count = to.size() < from.size() ? to.size() : from.size();
  if (count != 0) std::memmove(to.data(), from.data(), count);
  return count;
}

// A number or record from its bytes; what is missing reads as zero, what is extra is ignored.
template <typename T>
T FromBytes(ByteSpan bytes) {
  T object{};
  CopyBytes(MutableBytesOf(object), bytes);
  return object;
}

// An array from its bytes; a partial element at the end is dropped.
template <typename T>
std::vector<T> ElementsFromBytes(ByteSpan bytes) {
  std::vector<T> elements(bytes.size() / sizeof(T));
  CopyBytes({reinterpret_cast<uint8_t*>(elements.data()), elements.size() * sizeof(T)}, bytes);
  return elements;
}

inline bool SameBytes(ByteSpan a, ByteSpan b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

inline bool IsAllZero(ByteSpan bytes) {
  for (const uint8_t byte : bytes) {
    if (byte != 0) return false;
  }
  return true;
}

// The sum that firmware tables make come out as zero.
inline uint8_t SumBytes(ByteSpan bytes) {
  uint8_t sum = 0;
  for (const uint8_t byte : bytes) sum += byte;
  return sum;
}

constexpr size_t AlignUp(size_t value, size_t alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

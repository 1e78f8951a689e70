// The memory and string functions of the C library.

#include <cstddef>
#include <cstdint>

#include "platform/runtime/panic.h"

namespace {

// Plain moves of this size beat the string instructions by far in an emulator.
struct [[gnu::may_alias]] Block {
  uint8_t bytes[32];
};
using Word [[gnu::may_alias, gnu::aligned(1)]] = uint64_t;

void CopyForwards(uint8_t* to, const uint8_t* from, size_t size) {
  for (; size >= sizeof(Block); size -= sizeof(Block), to += sizeof(Block), from += sizeof(Block)) {
    const Block block = *reinterpret_cast<const Block*>(from);
    *reinterpret_cast<Block*>(to) = block;
  }
  for (; size >= sizeof(Word); size -= sizeof(Word), to += sizeof(Word), from += sizeof(Word)) {
    *reinterpret_cast<Word*>(to) = *reinterpret_cast<const Word*>(from);
  }
  while (size-- > 0) *to++ = *from++;
}

void CopyBackwards(uint8_t* to, const uint8_t* from, size_t size) {
  while (size >= sizeof(Word)) {
    size -= sizeof(Word);
    *reinterpret_cast<Word*>(to + size) = *reinterpret_cast<const Word*>(from + size);
  }
  while (size-- > 0) to[size] = from[size];
}

void CheckRoom(size_t size, size_t room) {
  if (size > room) Panic(u"buffer overflow");
}

}  // namespace

extern "C" {

void* memcpy(void* to, const void* from, size_t size) {
  CopyForwards(static_cast<uint8_t*>(to), static_cast<const uint8_t*>(from), size);
  return to;
}

void* memmove(void* to, const void* from, size_t size) {
  if (reinterpret_cast<uintptr_t>(to) - reinterpret_cast<uintptr_t>(from) >= size)
    return memcpy(to, from, size);
  CopyBackwards(static_cast<uint8_t*>(to), static_cast<const uint8_t*>(from), size);
  return to;
}

void* memset(void* buffer, int value, size_t size) {
  auto* to = static_cast<uint8_t*>(buffer);
  const uint64_t pattern = static_cast<uint8_t>(value) * (UINT64_MAX / UINT8_MAX);
#pragma GCC unroll 4
  for (; size >= sizeof(Word); size -= sizeof(Word), to += sizeof(Word))
    *reinterpret_cast<Word*>(to) = pattern;
  while (size-- > 0) *to++ = static_cast<uint8_t>(value);
  return buffer;
}

int memcmp(const void* a, const void* b, size_t size) {
  const auto* left = static_cast<const uint8_t*>(a);
  const auto* right = static_cast<const uint8_t*>(b);
  for (size_t i = 0; i < size; ++i) {
    if (left[i] != right[i]) return left[i] - right[i];
  }
  return 0;
}

void* memchr(const void* buffer, int value, size_t size) {
  for (const auto* byte = static_cast<const uint8_t*>(buffer); size-- > 0; ++byte) {
    if (*byte == static_cast<uint8_t>(value)) return const_cast<uint8_t*>(byte);
  }
  return nullptr;
}

size_t strlen(const char* text) {
  size_t length = 0;
  while (text[length] != 0) ++length;
  return length;
}

int strncmp(const char* a, const char* b, size_t limit) {
  for (; limit > 0; --limit, ++a, ++b) {
    if (*a != *b || *a == 0) return static_cast<uint8_t>(*a) - static_cast<uint8_t>(*b);
  }
  return 0;
}

int strcmp(const char* a, const char* b) { return strncmp(a, b, SIZE_MAX); }

char* strcpy(char* to, const char* from) {
  return static_cast<char*>(memcpy(to, from, strlen(from) + 1));
}

char* strncpy(char* to, const char* from, size_t size) {
  for (size_t i = 0; i < size; ++i) to[i] = *from != 0 ? *from++ : 0;
  return to;
}

char* strcat(char* to, const char* from) {
  strcpy(to + strlen(to), from);
  return to;
}

char* strrchr(const char* text, int character) {
  for (size_t i = strlen(text) + 1; i-- > 0;) {
    if (text[i] == static_cast<char>(character)) return const_cast<char*>(text + i);
  }
  return nullptr;
}

char* strstr(const char* text, const char* pattern) {
  const size_t length = strlen(pattern);
  do {
    if (strncmp(text, pattern, length) == 0) return const_cast<char*>(text);
  } while (*text++ != 0);
  return nullptr;
}

// The checked forms that the distribution's libraries were compiled to call.

void* __memcpy_chk(void* to, const void* from, size_t size, size_t room) {
  CheckRoom(size, room);
  return memcpy(to, from, size);
}

void* __memmove_chk(void* to, const void* from, size_t size, size_t room) {
  CheckRoom(size, room);
  return memmove(to, from, size);
}

void* __memset_chk(void* buffer, int value, size_t size, size_t room) {
  CheckRoom(size, room);
  return memset(buffer, value, size);
}

}  // extern "C"

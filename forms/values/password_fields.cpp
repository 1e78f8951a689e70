#include "forms/values/password_fields.h"

#include <algorithm>
#include <cstddef>

#include "forms/model/variable.h"

namespace forms {
namespace {

struct PasswordBytes {
  size_t begin = 0;
  size_t end = 0;
};

// Each variable's two passwords lie side by side.
constexpr PasswordBytes PasswordBytesOf(uint32_t index) {
  switch (index) {
    case kPasswordIndex: return {0, 80};         // The user and administrator slots.
    case kDriveSecurityIndex: return {16, 144};  // The user and master passwords.
    default: return {};
  }
}

}  // namespace

bool OverlapsPassword(uint32_t index, size_t offset, size_t width) {
  const PasswordBytes password = PasswordBytesOf(index);
  return offset < password.end && offset + width > password.begin;
}

void CopyPasswordFields(uint32_t index, ByteSpan source, Bytes& value) {
  const PasswordBytes password = PasswordBytesOf(index);
  for (size_t at = password.begin; at < password.end && at < value.size(); ++at) {
    value[at] = at < source.size() ? source[at] : 0;
  }
}

void ClearCutPasswords(uint32_t index, size_t stored_size, Bytes& value) {
  const PasswordBytes both = PasswordBytesOf(index);
  const size_t each = (both.end - both.begin) / 2;
  if (each == 0) return;
  for (size_t begin = both.begin; begin < both.end; begin += each) {
    const size_t end = begin + each;
    if (stored_size <= begin || stored_size >= end) continue;
    std::fill(value.begin() + static_cast<ptrdiff_t>(std::min(begin, value.size())),
              value.begin() + static_cast<ptrdiff_t>(std::min(end, value.size())), 0);
  }
}

}  // namespace forms

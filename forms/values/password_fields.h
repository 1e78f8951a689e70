// The bytes of setup variables that hold passwords. No set of defaults may carry or change them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/bytes.h"

namespace forms {

// Whether any of the `width` bytes at `offset` of the variable belongs to a password.
bool OverlapsPassword(uint32_t index, size_t offset, size_t width);

// Replaces the passwords in `value` by those in `source`, or by zeros where `source` is too short.
void CopyPasswordFields(uint32_t index, ByteSpan source, Bytes& value);

// Empties each password of `value` that its first `stored_size` bytes hold only in part: the rest
// of such a password is lost, and what is left of it is no password that anyone could type.
void ClearCutPasswords(uint32_t index, size_t stored_size, Bytes& value);

}  // namespace forms

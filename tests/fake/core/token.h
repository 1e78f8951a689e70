// Values for opaque handles.
#pragma once

#include <cstdint>

namespace fake {

// Ascending and never given twice, so a stale handle is always recognised. It points at nothing.
inline void* NewToken() {
  static uintptr_t last = 0x1000;
  last += sizeof(void*);
  return reinterpret_cast<void*>(last);
}

}  // namespace fake

// Access to the bytes of one question inside a cached variable. Every control goes through here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "forms/values/value_cache.h"
#include "platform/base/bytes.h"
#include "platform/base/result.h"
#include "platform/base/status.h"

namespace forms {

// Plain access to any cache. An entry without a value is first loaded from storage. Bytes beyond
// the entry's end read as zero, and writing them makes it grow.
EFI_STATUS ReadCacheField(ValueCache& cache, uint32_t index, size_t offset, MutableByteSpan field);
EFI_STATUS WriteCacheField(ValueCache& cache, uint32_t index, size_t offset, ByteSpan field);

enum class ValueSource { kCurrent, kDefaults };

// Reads a field as controls see it: the language is its row in the language table. The standard
// defaults stand in while there are no current values. `field` is zeroed on failure.
EFI_STATUS GetValueField(uint32_t index, size_t offset, MutableByteSpan field,
                         ValueSource source = ValueSource::kCurrent);

// Writes a field as controls do, and marks the values as changed. A language row becomes its code
// and is stored at once; an entry of a boot, driver or legacy order rearranges the whole order.
EFI_STATUS SetValueField(uint32_t index, size_t offset, ByteSpan field);

// The same without the mark and without touching storage.
EFI_STATUS SetValueFieldQuiet(uint32_t index, size_t offset, ByteSpan field);

// The same for a little-endian number of `width` bytes, at most 8.
Result<uint64_t> GetValueNumber(uint32_t index, size_t offset, size_t width,
                                ValueSource source = ValueSource::kCurrent);
EFI_STATUS SetValueNumber(uint32_t index, size_t offset, size_t width, uint64_t value);

}  // namespace forms

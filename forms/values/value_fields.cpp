#include "forms/values/value_fields.h"

#include <algorithm>
#include <utility>

#include "forms/host.h"
#include "forms/model/setup_model.h"
#include "forms/values/order_images.h"
#include "platform/base/byte_writer.h"
#include "platform/hii/language.h"

namespace forms {
namespace {

// The engine's own bookkeeping: writing these changes no setting.
constexpr IndexRange kBookkeeping[] = {{4, 4}, {9, 15}, {17, 20}, {22, 22}, {24, 30}};

// The entry, loaded from storage if it was empty; null when the cache has no such variable.
CACHED_VALUE* LoadedEntry(ValueCache& cache, uint32_t index) {
  if (cache.empty() || index >= VariableList().size()) return nullptr;
  if (index >= cache.size()) cache.resize(VariableList().size());
  if (cache[index].empty()) ReloadCacheEntry(cache, index);
  return &cache[index];
}

Bytes StoredLanguageCode(const Language& language) {
  return ByteWriter{}.TerminatedAscii(language.code).Take();
}

// A language that the table lacks stays as its raw bytes.
void LanguageCodeToNumber(MutableByteSpan field) {
  const Bytes code = CopyCachedValue(kLanguageIndex);
  const std::vector<Language>& table = LanguageTable();
  for (uint16_t row = 0; row < table.size(); ++row) {
    if (StoredLanguageCode(table[row]) != code) continue;
    std::fill(field.begin(), field.end(), 0);
    CopyBytes(field, BytesOf(row));
    return;
  }
}

// The variable's whole value after a control of the language or of an order has written `value`.
Bytes ConvertSpecialValue(uint32_t index, size_t offset, uint16_t value) {
  if (index != kLanguageIndex) {
    return GetHost().ChangeOrderEntry(static_cast<VariableIndex>(index), value, offset);
  }
  return value < LanguageTable().size() ? StoredLanguageCode(LanguageTable()[value]) : Bytes{};
}

}  // namespace

EFI_STATUS ReadCacheField(ValueCache& cache, uint32_t index, size_t offset, MutableByteSpan field) {
  std::fill(field.begin(), field.end(), 0);
  const CACHED_VALUE* entry = field.empty() ? nullptr : LoadedEntry(cache, index);
  if (!entry || entry->empty()) return EFI_INVALID_PARAMETER;
  if (offset < entry->size()) CopyBytes(field, ByteSpan{*entry}.subspan(offset));
  return EFI_SUCCESS;
}

EFI_STATUS WriteCacheField(ValueCache& cache, uint32_t index, size_t offset, ByteSpan field) {
  CACHED_VALUE* entry = field.empty() || offset >= kNoStorage ? nullptr : LoadedEntry(cache, index);
  if (!entry) return EFI_INVALID_PARAMETER;
  entry->resize(std::max(entry->size(), offset + field.size()));
  CopyBytes(MutableByteSpan{*entry}.subspan(offset), field);
  return EFI_SUCCESS;
}

EFI_STATUS GetValueField(uint32_t index, size_t offset, MutableByteSpan field, ValueSource source) {
  const bool use_defaults = source == ValueSource::kDefaults || CurrentValues().empty();
  RETURN_IF_FAILED(
      ReadCacheField(use_defaults ? StdDefaultValues() : CurrentValues(), index, offset, field));
  if (index == kLanguageIndex) LanguageCodeToNumber(field);
  return EFI_SUCCESS;
}

EFI_STATUS SetValueFieldQuiet(uint32_t index, size_t offset, ByteSpan field) {
  if (index != kLanguageIndex && !IsOrderVariable(index)) {
    RETURN_IF_FAILED(WriteCacheField(CurrentValues(), index, offset, field));
    NoteFieldWritten(index, offset, field.size());
    return EFI_SUCCESS;
  }
  if (field.empty() || index >= CurrentValues().size()) return EFI_INVALID_PARAMETER;
  const Bytes value = ConvertSpecialValue(index, offset, FromBytes<uint16_t>(field));
  if (value.empty()) return EFI_INVALID_PARAMETER;
  CurrentValues()[index] = value;
  return EFI_SUCCESS;
}

EFI_STATUS SetValueField(uint32_t index, size_t offset, ByteSpan field) {
  RETURN_IF_FAILED(SetValueFieldQuiet(index, offset, field));
  const EFI_STATUS status =
      index == kLanguageIndex ? WriteVariableValue(index, CopyCachedValue(index)) : EFI_SUCCESS;
  if (!IsInRanges(index, kBookkeeping)) {
    GetHost().OnValueChanged();
    Edits().values_changed = true;
  }
  return status;
}

Result<uint64_t> GetValueNumber(uint32_t index, size_t offset, size_t width, ValueSource source) {
  uint64_t value = 0;
  if (width > sizeof value) return EFI_INVALID_PARAMETER;
  RETURN_IF_FAILED(GetValueField(index, offset, MutableBytesOf(value).first(width), source));
  return value;
}

EFI_STATUS SetValueNumber(uint32_t index, size_t offset, size_t width, uint64_t value) {
  if (width > sizeof value) return EFI_INVALID_PARAMETER;
  return SetValueField(index, offset, BytesOf(value).first(width));
}

}  // namespace forms

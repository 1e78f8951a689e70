#include "forms/values/value_cache.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "forms/config/config_access.h"
#include "forms/host.h"
#include "forms/model/setup_model.h"
#include "forms/values/order_images.h"
#include "forms/values/password_fields.h"
#include "platform/base/instance.h"
#include "platform/uefi/variable.h"

namespace forms {
namespace {

struct Caches {
  ValueCache current;
  ValueCache std_defaults;
  ValueCache mfg_defaults;
  ValueCache at_entry;
  ValueCache snapshot;  // The values as last read from storage.
  std::vector<uint32_t> added_without_value;
  EditState edits;
};

// The record's attributes, which it keeps so that a write can repeat those of the last read.
uint32_t& Attributes(SETUP_VARIABLE& variable) {
  if (variable.attributes == 0) variable.attributes = kStoredRuntime;
  return variable.attributes;
}

ValueCache SnapshotValueCache() {
  ValueCache& snapshot = Instance<Caches>().snapshot;
  if (snapshot.size() != VariableList().size() || !GetHost().IsPastSetupEntry()) {
    snapshot = ReadAllVariables();
  } else if (kDynamicPageCountIndex < snapshot.size()) {
    // Formsets come and go without a save, so their count cannot be taken from the past.
    CopyBytes(snapshot[kDynamicPageCountIndex], ReadVariableValue(kDynamicPageCountIndex));
  }
  return snapshot;
}

// The language and the orders are held as images of another shape than their records.
bool HasRecordLayout(uint32_t index) { return index != kLanguageIndex && !IsOrderVariable(index); }

// A stored value shorter than its variable, as a damaged store may hold, takes the bytes that it
// lacks from the defaults, and zeros where they have none. Zeros alone would be settings that
// nobody chose, and a save would apply them.
void FillFromDefaults(uint32_t index, ByteSpan defaults, CACHED_VALUE& value) {
  const SETUP_VARIABLE* variable = GetVariableRecord(index);
  if (!variable || !HasRecordLayout(index) || value.empty()) return;
  const size_t stored_size = value.size();
  if (stored_size >= variable->size) return;
  value.resize(variable->size);
  if (stored_size < defaults.size()) {
    CopyBytes(MutableByteSpan{value}.subspan(stored_size), defaults.subspan(stored_size));
  }
  ClearCutPasswords(index, stored_size, value);
}

}  // namespace

ValueCache& CurrentValues() { return Instance<Caches>().current; }

ValueCache& StdDefaultValues() { return Instance<Caches>().std_defaults; }

ValueCache& MfgDefaultValues() { return Instance<Caches>().mfg_defaults; }

ValueCache& EntryValues() { return Instance<Caches>().at_entry; }

EditState& Edits() { return Instance<Caches>().edits; }

EFI_STATUS LoadValueCache(const ValueCache* fallback) {
  if (VariableList().empty()) return EFI_NOT_FOUND;
  // Set aside, so that a driver asked for its stored values cannot fetch the edited ones back.
  ValueCache buffers = std::exchange(CurrentValues(), {});
  if (!buffers.empty()) FreeValueSnapshot();

  const ValueCache stored = SnapshotValueCache();
  buffers.resize(stored.size());
  for (uint32_t index = 0; index < stored.size(); ++index) {
    const bool has_default = fallback && index < fallback->size();
    const bool falls_back = stored[index].empty() && has_default;
    buffers[index] = falls_back ? (*fallback)[index] : stored[index];
    if (has_default) FillFromDefaults(index, (*fallback)[index], buffers[index]);
  }
  for (const VariableIndex index : kOrderIndices) {
    if (index < buffers.size()) MaskDisabledEntries(index, buffers[index]);
  }
  CurrentValues() = std::move(buffers);
  return EFI_SUCCESS;
}

void FreeValueSnapshot() { Instance<Caches>().snapshot = ValueCache{}; }

void ReleaseValueCaches() {
  for (ValueCache* cache : {&CurrentValues(), &StdDefaultValues(), &MfgDefaultValues()}) {
    *cache = ValueCache{};
  }
  Instance<Caches>().added_without_value.clear();
  FreeValueSnapshot();
}

void ExtendValueCaches() {
  if (CurrentValues().empty()) return;
  for (size_t index = CurrentValues().size(); index < VariableList().size(); ++index) {
    const Bytes stored = ReadVariableValue(index);
    if (stored.empty()) Instance<Caches>().added_without_value.push_back(index);
    for (ValueCache* cache : {&CurrentValues(), &StdDefaultValues(), &MfgDefaultValues()}) {
      if (cache->empty()) continue;
      cache->resize(std::max(cache->size(), index + 1));
      (*cache)[index] = stored;
    }
  }
}

bool WasAddedWithoutValue(uint32_t index) {
  const std::vector<uint32_t>& added = Instance<Caches>().added_without_value;
  return std::find(added.begin(), added.end(), index) != added.end();
}

Bytes ReadVariableValue(uint32_t index) {
  SETUP_VARIABLE* variable = GetVariableRecord(index);
  if (!variable) return {};
  if (variable->flags.cache_only) return CopyCachedValue(index);
  if (!IsUefiVariable(index, *variable)) {
    return ExtractVariableBuffer(index, 0, variable->size).ValueOr({});
  }
  return ReadVariableAlloc({variable->name, variable->guid}, &Attributes(*variable)).ValueOr({});
}

ValueCache ReadAllVariables() {
  ValueCache values(VariableList().size());
  for (uint32_t index = 0; index < values.size(); ++index) values[index] = ReadVariableValue(index);
  return values;
}

EFI_STATUS StoreVariableValue(uint32_t index, ByteSpan value) {
  SETUP_VARIABLE* variable = GetVariableRecord(index);
  if (!variable) return EFI_INVALID_PARAMETER;
  if (variable->flags.not_saved || variable->flags.cache_only) return EFI_SUCCESS;
  if (value.empty()) return EFI_INVALID_PARAMETER;
  if (!IsUefiVariable(index, *variable)) return RouteVariableBuffer(index, value);
  return WriteVariable({variable->name, variable->guid}, Attributes(*variable), value);
}

EFI_STATUS WriteVariableValue(uint32_t index, ByteSpan value) {
  RETURN_IF_FAILED(StoreVariableValue(index, value));
  return RefreshCachedValue(index);
}

EFI_STATUS RefreshCachedValue(uint32_t index) {
  if (CurrentValues().empty()) RETURN_IF_FAILED(LoadValueCache());
  ReloadCacheEntry(CurrentValues(), index);
  return EFI_SUCCESS;
}

void ReloadCacheEntry(ValueCache& cache, uint32_t index) {
  const Bytes stored = ReadVariableValue(index);
  if (!stored.empty() && index < cache.size()) cache[index] = stored;
}

Bytes CopyCachedValue(uint32_t index) {
  return index < CurrentValues().size() ? CurrentValues()[index] : Bytes{};
}

Bytes GetVariableByIndex(uint32_t index) {
  Bytes value = CopyCachedValue(index);
  return value.empty() ? ReadVariableValue(index) : value;
}

}  // namespace forms

#include "forms/values/value_cache.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>

#include "forms/config/config_access.h"
#include "forms/host.h"
#include "forms/ifr/question.h"
#include "forms/model/setup_model.h"
#include "forms/questions/control_value.h"
#include "forms/questions/form_links.h"
#include "forms/values/order_images.h"
#include "forms/values/password_fields.h"
#include "forms/values/submitted_texts.h"
#include "forms/values/user_changes.h"
#include "platform/base/instance.h"
#include "platform/base/scope_exit.h"
#include "platform/hii/strings.h"
#include "platform/uefi/variable.h"

namespace forms {
namespace {

// Bytes of a variable's image.
struct Field {
  size_t offset;
  size_t width;
  bool operator==(const Field&) const = default;
};

struct Caches {
  ValueCache current;
  ValueCache std_defaults;
  ValueCache mfg_defaults;
  ValueCache at_entry;
  ValueCache snapshot;  // The values as last read from storage.
  // For each entry of CurrentValues(), what storage held when it was read, or the fallback that
  // stood in for a value that could not be read.
  ValueCache last_read;
  // For each entry of CurrentValues(), the fields that were written since it was read.
  std::vector<std::vector<Field>> written;
  bool is_reading_store = false;  // While a driver is asked for one of its stores.
  std::vector<uint32_t> added_without_value;
  bool is_batching = false;
  std::vector<EFI_HII_HANDLE> called_drivers;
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

// The part of the value that lies in the field.
ByteSpan Slice(const Bytes& value, Field field) {
  const ByteSpan bytes{value};
  if (field.offset >= bytes.size()) return {};
  return bytes.subspan(field.offset, std::min(field.width, bytes.size() - field.offset));
}

bool IsChanged(Field field, const Bytes& value, const Bytes& before) {
  return !std::ranges::equal(Slice(value, field), Slice(before, field));
}

// A write whose bytes are what storage holds again is no edit any more.
void NoteRead(uint32_t index, const Bytes& stored) {
  Caches& caches = Instance<Caches>();
  if (index >= caches.last_read.size()) caches.last_read.resize(index + 1);
  caches.last_read[index] = stored;
  if (index >= caches.written.size()) return;
  const Bytes current = CopyCachedValue(index);
  std::erase_if(caches.written[index],
                [&](const Field field) { return !IsChanged(field, current, stored); });
}

const std::vector<Field>& WrittenFields(uint32_t index) {
  static const std::vector<Field> kNone;
  const auto& written = Instance<Caches>().written;
  return index < written.size() ? written[index] : kNone;
}

// The parts of a store that its questions show.
std::vector<Field> QuestionFields(uint32_t index) {
  std::vector<Field> fields;
  for (const SETUP_PAGE& page : PageList()) {
    if (!page.IsBound()) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      if (control.variable_index != index || !HasStoredValue(control)) continue;
      fields.push_back({GetQuestionOffset(control), GetQuestionWidth(control.opcode)});
    }
  }
  return fields;
}

// The driver's new value with the edits made since `before` was read. A question's field comes
// whole from the edit when the user changed it, else whole from the driver: a mixture of the two,
// such as half of a number or of a name, is a value that nobody chose. Where questions share
// bytes, the bytes cannot tell which of them was changed, but the fields `written` since the read
// can: of a question that shares bytes with one of them, only the written bytes come from the
// edit, and the rest stay the driver's. A question that was written itself is thus whole, and one
// that merely overlaps it keeps what the driver gave it. Bytes that no question shows have no
// field to keep whole, and an edited one of them stays. Where the sizes differ no byte can be
// matched, and an edited value stays as it is.
Bytes MergeEdits(const Bytes& before, const Bytes& edited, const Bytes& now,
                 const std::vector<Field>& fields, const std::vector<Field>& written) {
  if (edited == before) return now;
  if (before.size() != now.size() || edited.size() != now.size()) return edited;
  const size_t size = now.size();
  const auto cover = [size](const std::vector<Field>& ranges, auto&& is_counted) {
    std::vector<bool> covered(size);
    for (const Field field : ranges) {
      if (field.offset >= size || !is_counted(field)) continue;
      std::fill_n(covered.begin() + field.offset, std::min(field.width, size - field.offset), true);
    }
    return covered;
  };
  const std::vector<bool> in_field = cover(fields, [](Field) { return true; });
  // A write that was put back is no edit.
  const std::vector<bool> is_written =
      cover(written, [&](const Field field) { return IsChanged(field, edited, before); });

  Bytes merged = now;
  for (size_t at = 0; at < size; ++at) {
    if (!in_field[at] && edited[at] != before[at]) merged[at] = edited[at];
  }
  for (const auto [offset, width] : fields) {
    if (offset >= size || !IsChanged({offset, width}, edited, before)) continue;
    const size_t end = offset + std::min(width, size - offset);
    const bool shares_a_write =
        std::any_of(is_written.begin() + offset, is_written.begin() + end, std::identity{});
    for (size_t at = offset; at < end; ++at) {
      if (!shares_a_write || is_written[at]) merged[at] = edited[at];
    }
  }
  return merged;
}

// The language and the orders are held as images of another shape than their records.
bool HasRecordLayout(uint32_t index) { return index != kLanguageIndex && !IsOrderVariable(index); }

// The language and the orders belong to the engine, as do the stores of its own forms.
bool IsDriverStore(uint32_t index, const SETUP_VARIABLE& variable, EFI_HII_HANDLE handle) {
  return variable.handle != nullptr && variable.handle != EngineHiiHandle() &&
         (handle == nullptr || variable.handle == handle) && !variable.flags.cache_only &&
         HasRecordLayout(index);
}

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

void ReloadStores(EFI_HII_HANDLE handle) {
  Caches& caches = Instance<Caches>();
  if (CurrentValues().empty()) return;
  for (uint32_t index = 0; index < CurrentValues().size(); ++index) {
    const SETUP_VARIABLE* const variable = GetVariableRecord(index);
    if (variable == nullptr || !IsDriverStore(index, *variable, handle)) continue;
    Bytes now = ReadVariableValue(index);
    if (now.empty()) continue;
    if (index < caches.snapshot.size()) caches.snapshot[index] = now;
    // Completed as on the first load: a short store would otherwise lose the defaults it took.
    if (index < StdDefaultValues().size()) FillFromDefaults(index, StdDefaultValues()[index], now);
    const Bytes before = index < caches.last_read.size() ? caches.last_read[index] : Bytes{};
    const Bytes merged = MergeEdits(before, CurrentValues()[index], now, QuestionFields(index),
                                    WrittenFields(index));
    // A copy keeps the buffer, which other drivers may hold on to, where its size allows.
    CurrentValues()[index] = merged;
    NoteRead(index, now);
  }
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
  // A value that could not be read is stood in for by its fallback as if that had been read: it is
  // no edit, and the first read that succeeds replaces it.
  Instance<Caches>().last_read = buffers;
  Instance<Caches>().written.clear();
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
  Instance<Caches>().last_read = ValueCache{};
  Instance<Caches>().written.clear();
  ForgetSubmittedValues();
  ForgetUserChanges();
  ForgetFormLinks();
  FreeValueSnapshot();
}

void ExtendValueCaches() {
  if (CurrentValues().empty()) return;
  for (size_t index = CurrentValues().size(); index < VariableList().size(); ++index) {
    const Bytes stored = ReadVariableValue(index);
    if (stored.empty()) Instance<Caches>().added_without_value.push_back(index);
    ValueCache& last_read = Instance<Caches>().last_read;
    last_read.resize(std::max(last_read.size(), index + 1));
    last_read[index] = stored;
    if (index < Instance<Caches>().written.size()) Instance<Caches>().written[index].clear();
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
    const ScopedValue reading{Instance<Caches>().is_reading_store, true};
    Bytes value = ExtractVariableBuffer(index, 0, variable->size).ValueOr({});
    KeepSubmittedTexts(index, 0, value);
    return value;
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
  if (!IsUefiVariable(index, *variable)) {
    Bytes handed = ToVector(value);
    WithholdShownTexts(index, handed);
    RETURN_IF_FAILED(RouteVariableBuffer(index, handed));
    NoteValueSubmitted(index, value);
    return EFI_SUCCESS;
  }
  return WriteVariable({variable->name, variable->guid}, Attributes(*variable), value);
}

EFI_STATUS WriteVariableValue(uint32_t index, ByteSpan value) {
  RETURN_IF_FAILED(StoreVariableValue(index, value));
  NoteValueAsRead(index, value);
  return RefreshCachedValue(index);
}

void NoteValueAsRead(uint32_t index, ByteSpan value) { NoteRead(index, ToVector(value)); }

void NoteFieldWritten(uint32_t index, size_t offset, size_t width) {
  NoteTextTyped(index, offset, width);
  auto& written = Instance<Caches>().written;
  if (index >= written.size()) written.resize(index + 1);
  const Field field{offset, width};
  if (std::find(written[index].begin(), written[index].end(), field) == written[index].end()) {
    written[index].push_back(field);
  }
}

EFI_STATUS RefreshCachedValue(uint32_t index) {
  if (CurrentValues().empty()) RETURN_IF_FAILED(LoadValueCache());
  const Bytes stored = ReadVariableValue(index);
  if (stored.empty() || index >= CurrentValues().size()) return EFI_SUCCESS;
  CurrentValues()[index] = stored;
  NoteRead(index, stored);
  return EFI_SUCCESS;
}

void ReloadCacheEntry(ValueCache& cache, uint32_t index) {
  const Bytes stored = ReadVariableValue(index);
  if (!stored.empty() && index < cache.size()) cache[index] = stored;
}

Bytes CopyCachedValue(uint32_t index) {
  return index < CurrentValues().size() ? CurrentValues()[index] : Bytes{};
}

Bytes ValueShownToDriver(uint32_t index) {
  const ValueCache& last_read = Instance<Caches>().last_read;
  if (!Instance<Caches>().is_reading_store) return CopyCachedValue(index);
  return index < last_read.size() ? last_read[index] : Bytes{};
}

bool IsReadingStore() { return Instance<Caches>().is_reading_store; }

Bytes GetVariableByIndex(uint32_t index) {
  Bytes value = CopyCachedValue(index);
  return value.empty() ? ReadVariableValue(index) : value;
}

}  // namespace forms

namespace forms {

bool IsEditedSinceRead(uint32_t index) {
  const ValueCache& last_read = Instance<Caches>().last_read;
  const Bytes current = CopyCachedValue(index);
  return index >= last_read.size() ? !current.empty() : current != last_read[index];
}

bool IsFieldAsRead(uint32_t index, size_t offset, size_t width) {
  const ValueCache& last_read = Instance<Caches>().last_read;
  const Bytes current = CopyCachedValue(index);
  if (index >= last_read.size() || offset + width > current.size() ||
      offset + width > last_read[index].size()) {
    return false;
  }
  return std::equal(current.begin() + offset, current.begin() + offset + width,
                    last_read[index].begin() + offset);
}

void ReloadDriverStores(EFI_HII_HANDLE handle) {
  if (handle != nullptr && handle != EngineHiiHandle()) ReloadStores(handle);
}

void ReloadAllDriverStores() { ReloadStores(nullptr); }

void NoteDriverCalled(EFI_HII_HANDLE handle) {
  Caches& caches = Instance<Caches>();
  if (!caches.is_batching) return ReloadDriverStores(handle);
  if (std::find(caches.called_drivers.begin(), caches.called_drivers.end(), handle) ==
      caches.called_drivers.end()) {
    caches.called_drivers.push_back(handle);
  }
}

DriverCallBatch::DriverCallBatch()
    : is_outermost_{!std::exchange(Instance<Caches>().is_batching, true)} {}

DriverCallBatch::~DriverCallBatch() {
  if (!is_outermost_) return;
  Caches& caches = Instance<Caches>();
  caches.is_batching = false;
  for (const EFI_HII_HANDLE handle : std::exchange(caches.called_drivers, {})) {
    ReloadDriverStores(handle);
  }
}

}  // namespace forms

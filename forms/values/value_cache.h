// The value caches: one byte image per setup variable, between storage and the controls. Edits go
// to CurrentValues() and reach storage only when they are saved.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/status.h"
#include "platform/uefi/types.h"

namespace forms {

// Empty when the variable has no value.
using CACHED_VALUE = Bytes;

// By variable index. A cache that has not been built has no entries.
using ValueCache = std::vector<CACHED_VALUE>;

ValueCache& CurrentValues();
ValueCache& StdDefaultValues();
ValueCache& MfgDefaultValues();

// CurrentValues() as it was when the graphical setup started, for the review of changes.
ValueCache& EntryValues();

inline std::array<ValueCache*, 4> AllValueCaches() {
  return {&CurrentValues(), &StdDefaultValues(), &MfgDefaultValues(), &EntryValues()};
}

struct EditState {
  bool values_changed = false;
  bool reset_required = false;
  bool exit_requested = false;
  // The stored language when the defaults were prepared; discarding edits writes it back.
  Bytes saved_language;
};
EditState& Edits();

// Builds CurrentValues() from storage; a variable without a value takes that of `fallback`, and a
// value shorter than its variable takes the bytes that it lacks from there.
// Disabled entries of the boot, driver and legacy orders become placeholders. A value whose size
// is unchanged stays at its address, since other drivers hold on to it.
EFI_STATUS LoadValueCache(const ValueCache* fallback = nullptr);

// Makes the next LoadValueCache() read storage again.
void FreeValueSnapshot();

// Drops every cache but EntryValues(); the end of setup does this.
void ReleaseValueCaches();

// Gives the caches that exist an entry for every variable added since they were built. Each new
// entry holds the variable's stored value.
void ExtendValueCaches();

// Whether storage had nothing for a variable when ExtendValueCaches() added it.
bool WasAddedWithoutValue(uint32_t index);

// The stored value: empty when there is none or it cannot be read. A driver's store shows, in a
// string field that it answers empty, the text last handed to it there (submitted_texts.h).
Bytes ReadVariableValue(uint32_t index);
ValueCache ReadAllVariables();

// Stores the value, unless the variable is not saved, and then refreshes the cached one.
EFI_STATUS WriteVariableValue(uint32_t index, ByteSpan value);

// Stores the value, unless the variable is not saved, and leaves the cache alone. A text that a
// driver's store only shows is not handed to the driver again (submitted_texts.h).
EFI_STATUS StoreVariableValue(uint32_t index, ByteSpan value);

// Takes `value` for what storage holds, as though it had been read: what the cache holds of it is
// then no edit. For a value just stored, and for defaults that stand in for one that could not be
// read.
void NoteValueAsRead(uint32_t index, ByteSpan value);

// Notes that a question's field of the value being edited was written, so that a read of the
// store can tell it from a question that shares its bytes. Kept until the field holds what
// storage does again, or the cache is built anew.
void NoteFieldWritten(uint32_t index, size_t offset, size_t width);

// Replaces the cached value by the stored one, if any. Builds the cache when it is missing.
EFI_STATUS RefreshCachedValue(uint32_t index);
void ReloadCacheEntry(ValueCache& cache, uint32_t index);

// The value being edited: empty when there is none.
Bytes CopyCachedValue(uint32_t index);

// What a driver that asks the browser for one of its stores is given: the value being edited, or,
// while one of its stores is being read from it, the value as last read, so that a driver which
// answers from the browser's data cannot hand the edits back as what it holds. Empty when there is
// none.
Bytes ValueShownToDriver(uint32_t index);

// Whether a driver is being asked for one of its stores.
bool IsReadingStore();

// Whether the value being edited differs from what storage held when it was last read.
bool IsEditedSinceRead(uint32_t index);

// Whether storage, when it was last read, held in the field what the value being edited holds
// there: a driver that took an edit in its callback answers it from then on.
bool IsFieldAsRead(uint32_t index, size_t offset, size_t width);

// Reads the stores of the formset of `handle` again, or those of every other driver's formset,
// since their driver may have changed them. A question's field that was edited since the last read
// keeps the edit whole; every other one takes the driver's value, except for bytes that it shares
// with an edited one.
void ReloadDriverStores(EFI_HII_HANDLE handle);
void ReloadAllDriverStores();

// Notes that a driver was called and may have changed its stores: they are read again at once, or
// at the end of the batch that is open, once for each driver.
void NoteDriverCalled(EFI_HII_HANDLE handle);

class DriverCallBatch {
 public:
  DriverCallBatch();
  ~DriverCallBatch();
  DriverCallBatch(const DriverCallBatch&) = delete;
  DriverCallBatch& operator=(const DriverCallBatch&) = delete;

 private:
  bool is_outermost_;
};

// The value being edited, or else the stored one.
Bytes GetVariableByIndex(uint32_t index);

}  // namespace forms

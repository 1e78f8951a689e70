#include "forms/values/defaults.h"

#include <optional>

#include "forms/host.h"
#include "forms/model/setup_model.h"
#include "forms/questions/control_value.h"
#include "forms/values/nvar_store.h"
#include "forms/values/password_fields.h"
#include "forms/values/value_cache.h"
#include "forms/values/value_fields.h"
#include "platform/uefi/variable.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/defaults_stores.h"

namespace forms {
namespace {

// Where the control's defaults belong in its variable; nothing when they are not to be used.
std::optional<uint16_t> DefaultOffset(const SETUP_CONTROL& control) {
  const uint32_t index = control.variable_index;
  // The controls of these three show a converted value, so their defaults are not stored bytes.
  if (index == kLanguageIndex || index == kBootOrderIndex || index == kLegacyDevOrderIndex) {
    return std::nullopt;
  }
  if (!control.opcode || control.value_width == 0) return std::nullopt;
  const uint16_t offset = GetQuestionOffset(control);
  if (offset == kNoStorage || OverlapsPassword(index, offset, control.value_width)) {
    return std::nullopt;
  }
  return offset;
}

void ApplyStoredDefault(uint32_t index, ByteSpan store, CACHED_VALUE& entry) {
  const SETUP_VARIABLE& variable = VariableList()[index];
  Bytes value = ToVector(NvarGetVariable(store, variable.name, variable.guid).value_or(ByteSpan{}));
  CopyPasswordFields(index, entry, value);
  if (entry.size() < value.size()) entry.resize(value.size());
  CopyBytes(entry, value);
}

void ApplyDefaultsStore(const VariableId& id, ValueCache& cache) {
  const auto store = ReadVariableAlloc(id);
  if (!store) return;
  for (uint32_t index = 0; index < cache.size(); ++index) {
    ApplyStoredDefault(index, *store, cache[index]);
  }
}

void LoadStoredDefaults() {
  StdDefaultValues() = ReadAllVariables();
  MfgDefaultValues() = StdDefaultValues();
  for (const SETUP_PAGE& page : PageList()) {
    if (page.IsBound()) LoadPageDefaults(page, VariableList().size());
  }
  ApplyDefaultsStore(kStdDefaultsVariable, StdDefaultValues());
  ApplyDefaultsStore(kMfgDefaultsVariable, MfgDefaultValues());
}

// Orders have a standard default only, and only when the platform has stored one.
void SetDefaultOrder(VariableIndex index, const Bytes& order) {
  if (index >= StdDefaultValues().size()) return;
  StdDefaultValues()[index] = order;
  MfgDefaultValues()[index].clear();
}

}  // namespace

EFI_STATUS PrepareDefaultCaches() {
  if (VariableList().empty()) return EFI_NOT_FOUND;
  LoadStoredDefaults();
  Edits().saved_language = ReadVariableValue(kLanguageIndex);

  SetDefaultOrder(kBootOrderIndex, ReadVariableAlloc(kDefaultBootOrderVariable).ValueOr({}));
  SetDefaultOrder(kDriverOrderIndex, ReadVariableAlloc(kDefaultDriverOrderVariable).ValueOr({}));
  const auto legacy = ReadVariableAlloc(kDefaultLegacyDevOrderVariable);
  SetDefaultOrder(kLegacyDevOrderIndex,
                  legacy ? GetHost().BuildDefaultLegacyDevOrder(*legacy) : Bytes{});

  GetHost().OnDefaultsPrepared();
  return EFI_SUCCESS;
}

void LoadPageDefaults(const SETUP_PAGE& page, size_t previous_variable_count) {
  for (const SETUP_CONTROL& control : page.controls) {
    const auto offset = DefaultOffset(control);
    if (!offset) continue;
    const uint32_t index = control.variable_index;
    WriteCacheField(MfgDefaultValues(), index, *offset, control.mfg_default);
    WriteCacheField(StdDefaultValues(), index, *offset, control.std_default);
    if (index >= previous_variable_count && WasAddedWithoutValue(index)) {
      WriteCacheField(CurrentValues(), index, *offset, control.std_default);
    }
  }
}

}  // namespace forms

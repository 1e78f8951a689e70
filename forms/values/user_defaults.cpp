#include "forms/values/user_defaults.h"

#include <utility>

#include "forms/host.h"
#include "forms/model/setup_model.h"
#include "forms/values/password_fields.h"
#include "forms/values/user_defaults_blob.h"
#include "forms/values/value_cache.h"

namespace forms {
namespace {

// These describe the machine's present devices and pages rather than a choice.
constexpr IndexRange kLeftOut[] = {{kUserDefaultsIndex, kDynamicPagesIndex},
                                   {kBootOrderIndex, kLegacyDevOrderIndex},
                                   {kBootOptionCountIndex, kBootMenuCountIndex}};

// What is never saved is status too, such as the length of a list, and an old one would be wrong.
bool IsSetting(uint32_t index) {
  return !IsInRanges(index, kLeftOut) && !VariableList()[index].flags.not_saved;
}

bool HasIdentity(const SETUP_VARIABLE& variable, const UserDefault& entry) {
  return variable.guid == entry.guid && variable.name == entry.name;
}

// Indices shift when the firmware or the set of drivers changes.
std::optional<uint32_t> FindTarget(const UserDefault& entry) {
  const ValueCache& values = CurrentValues();
  const SETUP_VARIABLE* same_place = GetVariableRecord(entry.index);
  if (same_place && entry.index < values.size() && HasIdentity(*same_place, entry) &&
      values[entry.index].size() == entry.value.size()) {
    return entry.index;
  }
  for (uint32_t index = 0; index < VariableList().size() && index < values.size(); ++index) {
    const SETUP_VARIABLE& variable = VariableList()[index];
    if (variable.size == entry.value.size() && HasIdentity(variable, entry)) return index;
  }
  return std::nullopt;
}

}  // namespace

EFI_STATUS SaveUserDefaults() {
  if (CurrentValues().empty()) return EFI_NOT_READY;
  std::vector<UserDefault> entries;
  for (uint32_t index = 0; index < VariableList().size(); ++index) {
    Bytes value = CopyCachedValue(index);
    // The whole blob must fit one variable, so there is no room for entries that restore nothing.
    if (!IsSetting(index) || value.empty() || value.size() > kMaxUserDefaultSize) continue;
    CopyPasswordFields(index, {}, value);
    const SETUP_VARIABLE& variable = VariableList()[index];
    entries.push_back({index, variable.guid, variable.name, std::move(value)});
  }
  return WriteVariableValue(kUserDefaultsIndex, SerializeUserDefaults(entries));
}

EFI_STATUS RestoreUserDefaults() {
  const Bytes blob = CopyCachedValue(kUserDefaultsIndex);
  if (blob.empty()) return EFI_NOT_FOUND;
  auto entries = ParseUserDefaults(blob);
  if (!entries) return EFI_VOLUME_CORRUPTED;

  for (UserDefault& entry : *entries) {
    const auto index = FindTarget(entry);
    if (!index || !IsSetting(*index)) continue;
    CACHED_VALUE& value = CurrentValues()[*index];
    CopyPasswordFields(*index, value, entry.value);
    CopyBytes(value, entry.value);
  }
  GetHost().OnUserDefaultsRestored();
  Edits().reset_required = true;
  return EFI_SUCCESS;
}

}  // namespace forms

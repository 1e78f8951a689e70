#include "engine/saving/save_changes.h"

#include "engine/hooks/hook_table.h"
#include "engine/legacy/legacy_editing.h"
#include "engine/saving/save_options.h"
#include "forms/model/setup_model.h"
#include "forms/questions/conditions.h"
#include "forms/values/value_cache.h"
#include "forms/values/value_fields.h"
#include "platform/base/first_error.h"
#include "platform/protocols/boot_signals.h"
#include "platform/uefi/protocol.h"

namespace engine {
namespace {

void MarkResetPending() {
  if (const std::optional<uint32_t> marker = forms::FindChangeMarkerVariable()) {
    forms::SetValueField(*marker, 0, BytesOf(uint16_t{1}));
  }
}

// What storage holds already is not written again. For a driver's settings that matters: to some
// drivers a submission is an action of its own, such as adding a boot option each time, whether
// anything changed or not. Another driver's store is handed back only when it was edited, since it
// may hold more than it tells. Read-only stores refuse every save; that is an error only when an
// edit is lost by it, and without a stored value the one with which setup started tells that.
EFI_STATUS SavePlainVariable(uint32_t index) {
  const Bytes value = forms::CopyCachedValue(index);
  if (value.empty()) return EFI_SUCCESS;
  const forms::SETUP_VARIABLE* const variable = forms::GetVariableRecord(index);
  if (variable != nullptr && !forms::IsUefiVariable(index, *variable) &&
      !forms::IsEditedSinceRead(index)) {
    return EFI_SUCCESS;
  }
  const Bytes stored = forms::ReadVariableValue(index);
  if (value == stored) return EFI_SUCCESS;
  const EFI_STATUS status = forms::WriteVariableValue(index, value);
  const bool edited = !stored.empty() || index >= forms::EntryValues().size() ||
                      value != forms::EntryValues()[index];
  return Failed(status) && edited ? status : EFI_SUCCESS;
}

EFI_STATUS SaveVariable(uint32_t index) {
  switch (index) {
    case forms::kBootOrderIndex: return SaveOptions(BootOptions());
    case forms::kDriverOrderIndex: return SaveOptions(DriverOptions());
    case forms::kLegacyDevOrderIndex: return SaveLegacyDevOrder(forms::CurrentValues()[index]);
    default: return SavePlainVariable(index);
  }
}

}  // namespace

EFI_STATUS SaveChanges() {
  if (forms::CheckNoSubmit()) return EFI_ABORTED;
  SignalProtocolGuid(BEFORE_SAVE_SIGNAL);
  if (forms::Edits().reset_required) MarkResetPending();

  // What the drivers changed on their own since their stores were read is not to be undone.
  forms::ReloadAllDriverStores();
  FirstError result;
  for (uint32_t index = 0; index < forms::CurrentValues().size(); ++index) {
    result.Note(SaveVariable(index));
  }
  // A later discard must go back to what is stored now, not to what was stored before.
  forms::FreeValueSnapshot();
  forms::Edits().saved_language = forms::ReadVariableValue(forms::kLanguageIndex);

  RunHook(HOOK_AFTER_SAVE);
  SignalProtocolGuid(AFTER_SAVE_SIGNAL);
  return result.Status();
}

}  // namespace engine

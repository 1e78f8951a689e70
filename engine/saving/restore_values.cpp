#include "engine/saving/restore_values.h"

#include <algorithm>

#include "engine/boot/option_order.h"
#include "engine/hooks/hook_table.h"
#include "engine/legacy/legacy_editing.h"
#include "forms/config/driver_call.h"
#include "forms/ifr/question.h"
#include "forms/model/setup_model.h"
#include "forms/questions/callbacks.h"
#include "forms/questions/control_value.h"
#include "forms/values/password_fields.h"
#include "forms/values/value_fields.h"
#include "platform/protocols/boot_signals.h"
#include "platform/protocols/post_screen_services.h"
#include "platform/uefi/protocol.h"

namespace engine {
namespace {

constexpr uint8_t kYes = 0;

// These hold the user's language, data of their own or the state of a page, rather than settings.
constexpr uint32_t kVariablesWithoutDefaults[] = {
    forms::kLanguageIndex,          forms::kUserDefaultsIndex,    forms::kDriveSecurityIndex,
    forms::kDeleteBootOptionIndex,  forms::kAddBootOptionIndex,   forms::kLegacyGroupCountIndex,
    forms::kLegacyMemberCountIndex, forms::kAddDriverOptionIndex, forms::kDeleteDriverOptionIndex};

bool UserAgrees(const CONFIRM_MESSAGE& question) {
  return ShowConfirmMessage(question, kBoxYesNo) == kYes;
}

bool TakesDefaults(uint32_t index) {
  return std::count(std::begin(kVariablesWithoutDefaults), std::end(kVariablesWithoutDefaults),
                    index) == 0;
}

void LoadDefaultOrder(const LoadOptionList& list, ByteSpan default_order) {
  const OptionOrder image = FitOrderToOptions(list, ElementsFromBytes<uint16_t>(default_order));
  forms::CurrentValues()[list.order_index] = ToVector(BytesOfElements(image));
}

void CopyDefault(const forms::SETUP_CONTROL& control, const forms::ValueCache& defaults) {
  const uint32_t index = control.variable_index;
  const size_t offset = forms::GetQuestionOffset(control);
  const size_t width = forms::GetQuestionWidth(control.opcode);
  if (index >= defaults.size() || index >= forms::CurrentValues().size()) return;
  const ByteSpan value = defaults[index];
  if (width == 0 || offset == forms::kNoStorage || offset + width > value.size()) return;
  if (!TakesDefaults(index) || forms::OverlapsPassword(index, offset, width)) return;

  switch (index) {
    case forms::kBootOrderIndex: return LoadDefaultOrder(BootOptions(), value);
    case forms::kDriverOrderIndex: return LoadDefaultOrder(DriverOptions(), value);
    case forms::kLegacyDevOrderIndex:
      return MergeDefaultLegacyDevOrder(forms::CurrentValues()[index], value);
    default:
      // Written as a control writes, so that a store read again keeps each default whole.
      forms::SetValueFieldQuiet(index, offset, value.subspan(offset, width));
  }
}

void LoadControlDefault(const forms::SETUP_CONTROL& control, const forms::ValueCache& defaults) {
  if (!control.opcode) return;
  const bool left_to_driver =
      control.flags.interactive &&
      forms::InvokeControlCallback(control, forms::BrowserAction::kDefaultStandard) !=
          EFI_UNSUPPORTED;
  if (!left_to_driver && !control.flags.expression_default) CopyDefault(control, defaults);
}

void LoadAllDefaults(const forms::ValueCache& defaults) {
  const forms::BrowserBusyScope busy;
  // Indices and copies, because a driver's callback may add or replace pages.
  const auto& pages = forms::PageList();
  for (size_t page = 0; page < pages.size(); ++page) {
    for (size_t i = 0; i < pages[page].controls.size() && !pages[page].removed; ++i) {
      LoadControlDefault(forms::SETUP_CONTROL{pages[page].controls[i]}, defaults);
    }
  }
  SignalProtocolGuid(DEFAULTS_LOADED_SIGNAL);
}

}  // namespace

EFI_STATUS LoadPreviousValues(AskFirst ask) {
  if (ask == AskFirst::kYes && !UserAgrees(ConfirmMessage(Confirmation::kLoadPreviousValues))) {
    return EFI_ABORTED;
  }
  BootOptions().RestoreDeleted();
  DriverOptions().RestoreDeleted();
  forms::FreeValueSnapshot();
  RETURN_IF_FAILED(forms::LoadValueCache(&forms::StdDefaultValues()));

  // The language is the one edit that reaches storage at once.
  forms::EditState& edits = forms::Edits();
  if (!edits.saved_language.empty()) {
    forms::WriteVariableValue(forms::kLanguageIndex, edits.saved_language);
  }
  RunHook(HOOK_PREVIOUS_VALUES_LOADED);
  PublishLegacyMemberCount();
  if (!edits.exit_requested) edits.reset_required = false;
  forms::CallbackAllControls(forms::BrowserAction::kRetrieve);
  SignalProtocolGuid(VALUES_RELOADED_SIGNAL);
  return EFI_SUCCESS;
}

void LoadDefaultValues(const forms::ValueCache& defaults, const CONFIRM_MESSAGE* question) {
  if (question && !UserAgrees(*question)) return;
  LoadAllDefaults(defaults);
  PublishLegacyMemberCount();
  forms::Edits().reset_required = true;
  RunHook(HOOK_DEFAULTS_APPLIED);
}

}  // namespace engine

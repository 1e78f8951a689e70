#include "gui/setup/input/special_actions.h"

#include "engine/boot/boot_menu_entries.h"
#include "engine/boot/launch.h"
#include "engine/legacy/legacy_editing.h"
#include "engine/passwords/drive_questions.h"
#include "engine/run_state.h"
#include "engine/saving/confirm_messages.h"
#include "forms/driver_health/health_pages.h"
#include "forms/model/variable.h"
#include "forms/questions/callbacks.h"
#include "forms/questions/special_items.h"
#include "forms/values/value_cache.h"
#include "forms/values/value_fields.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/input/gui_actions.h"
#include "gui/setup/input/launch.h"
#include "gui/setup/saving/confirm_actions.h"
#include "platform/base/text.h"

namespace setup {
namespace {

using forms::SPECIAL_ITEM;
using forms::SpecialKind;

// Nothing may start under settings that take effect only after a reset.
bool MayLaunch() {
  if (forms::Edits().reset_required) {
    ConfirmSaveAndReset();
    return false;
  }
  return !engine::NoBootAttempt();
}

EFI_STATUS LaunchFileOf(const SPECIAL_ITEM& item) {
  if (item.names_firmware_file && Succeeded(engine::BootFirmwareFile(item.variable_guid))) {
    return EFI_SUCCESS;
  }
  if (item.has_paths) {
    for (const std::u16string_view path : Split(item.paths, u"|")) {
      if (Succeeded(engine::BootRemovableFile(path))) return EFI_SUCCESS;
    }
  }
  return EFI_NOT_FOUND;
}

void LaunchFile(const SPECIAL_ITEM& item) {
  if (MayLaunch() && Failed(LaunchFromSetup([&] { return LaunchFileOf(item); }))) {
    ShowMessage(engine::ConfirmMessage(engine::Confirmation::kShellBlockedBySecureBoot));
  }
}

void SelectDrive(size_t index) {
  auto record =
      FromBytes<DriveSecurityVariable>(forms::GetVariableByIndex(forms::kDriveSecurityIndex));
  engine::RefreshDriveSecurityState(record, index);
  forms::SetValueFieldQuiet(forms::kDriveSecurityIndex, 0, BytesOf(record));
}

bool ActByKind(forms::SETUP_CONTROL& control, SpecialKind kind, uint16_t index) {
  switch (kind) {
    case SpecialKind::kBootOptions:
      if (MayLaunch()) LaunchFromSetup([&] { return engine::BootMenuEntry(index); });
      return true;
    case SpecialKind::kAction: RunGuiAction(static_cast<GuiAction>(index)); return true;
    case SpecialKind::kChangedCallback:
      forms::InvokeChangedCallback(control.handle, control.question_id, index);
      return false;
    case SpecialKind::kLegacyGroups:
      engine::SelectLegacyBootOverride(index);
      engine::PublishLegacyMemberCount();
      return false;
    case SpecialKind::kDriveSecurity: SelectDrive(index); return false;
    case SpecialKind::kHealthDrivers: forms::RefreshDriverHealthControllers(index); return false;
    case SpecialKind::kHealthControllers:
      forms::ProcessDriverHealthController(control, index);
      return false;
    default: return false;
  }
}

}  // namespace

bool ActivateEngineControl(forms::SETUP_CONTROL& control) {
  const auto special = forms::FindSpecialItemCondition(control);
  if (!special || special->value == forms::kNotSpecial) return false;
  const SPECIAL_ITEM& item = *special->item;
  if (item.acts_by_kind) return ActByKind(control, item.kind, special->value);
  if (!item.names_firmware_file && !item.has_paths) return false;
  LaunchFile(item);
  return true;
}

}  // namespace setup

#include "engine/passwords/drive_questions.h"

#include "engine/passwords/drive_table.h"
#include "forms/model/variable.h"
#include "forms/questions/control_value.h"
#include "forms/values/value_fields.h"
#include "platform/base/instance.h"
#include "resources/strings/text_dialogs.h"
#include "textui/dialogs/message_dialogs.h"

namespace engine {
namespace {

struct CurrentDrive {
  size_t index = 0;
};

DrivePasswordType PasswordTypeOf(const forms::SETUP_CONTROL& question) {
  const bool is_user =
      forms::GetQuestionOffset(question) == offsetof(DriveSecurityVariable, user_password);
  return is_user ? DrivePasswordType::kUser : DrivePasswordType::kMaster;
}

}  // namespace

void RefreshDriveSecurityState(DriveSecurityVariable& record, size_t drive_index) {
  const DRIVE_SECURITY_ENTRY* drive = GetDriveEntry(drive_index);
  if (!drive) return;
  Instance<CurrentDrive>().index = drive_index;

  const uint16_t status = ReadSecurityStatus(*drive);
  record.supported = (status & kDriveSecuritySupported) != 0;
  record.enabled = (status & kDriveSecurityEnabled) != 0;
  record.locked = (status & kDriveLocked) != 0;
  record.frozen = (status & kDriveFrozen) != 0;

  uint32_t features = 0;
  if (Failed(drive->security->GetFeatureWord(drive->security, &features))) return;
  record.user_password_installed = (features & kDriveUserPasswordInstalled) != 0;
  record.master_password_installed = (features & kDriveMasterPasswordInstalled) != 0;
  record.master_password_offered =
      record.locked || drive->master_used || !record.user_password_installed;
}

void RefreshDriveSecurityConfig() {
  const Bytes cached = forms::CopyCachedValue(forms::kDriveSecurityIndex);
  if (cached.empty()) return;
  auto record = FromBytes<DriveSecurityVariable>(cached);
  RefreshDriveSecurityState(record, Instance<CurrentDrive>().index);
  forms::SetValueField(forms::kDriveSecurityIndex, 0, BytesOf(record));
}

EFI_STRING_ID UpdateDriveSecurityVariable(size_t drive_index) {
  const DRIVE_SECURITY_ENTRY* drive = GetDriveEntry(drive_index);
  if (!drive) return 0;
  if (auto record = ReadVariable<DriveSecurityVariable>(kDriveSecurityVariableId)) {
    RefreshDriveSecurityState(*record, drive_index);
    WriteVariable(kDriveSecurityVariableId, kVolatile, BytesOf(*record));
  }
  return drive->prompt_string;
}

EFI_STATUS VerifyDrivePassword(const forms::SETUP_CONTROL& question,
                               std::optional<std::u16string_view> password) {
  const Bytes cached = forms::CopyCachedValue(forms::kDriveSecurityIndex);
  if (cached.empty()) return EFI_NOT_FOUND;
  const auto record = FromBytes<DriveSecurityVariable>(cached);
  const DrivePasswordType type = PasswordTypeOf(question);
  if (!record.enabled) return EFI_UNSUPPORTED;
  if (type == DrivePasswordType::kMaster && !record.master_password_installed)
    return EFI_UNSUPPORTED;
  if (!password) return EFI_SUCCESS;

  DRIVE_SECURITY_ENTRY* drive = GetDriveEntry(Instance<CurrentDrive>().index);
  return drive && Succeeded(UnlockDrive(*password, *drive, type)) ? EFI_SUCCESS : EFI_UNSUPPORTED;
}

EFI_STATUS SetDrivePassword(const forms::SETUP_CONTROL& question, std::u16string_view password) {
  if (question.variable_index != forms::kDriveSecurityIndex) return EFI_UNSUPPORTED;
  DRIVE_SECURITY_ENTRY* drive = GetDriveEntry(Instance<CurrentDrive>().index);
  if (!drive) {
    textui::ShowMessageTableEntry(0, str::DrivePasswordUnsupported, kBoxOk);
    return EFI_NOT_FOUND;
  }
  const EFI_STATUS status = ChangeDrivePassword(*drive, password, PasswordTypeOf(question));
  return status == EFI_UNSUPPORTED ? EFI_DEVICE_ERROR : status;
}

}  // namespace engine

#include "gui/setup/profiles/profile_files.h"

#include "forms/values/value_cache.h"
#include "gui/setup/dialogs/edit_box.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/profiles/settings_list.h"
#include "gui/setup/saving/save_setup.h"
#include "platform/base/format.h"
#include "resources/strings/usb_tools.h"

namespace setup {
namespace {

constexpr size_t kMaxNameLength = 20;

void ReportNotSaved() { ShowMessage(str::TunesetTitle, str::ProfileNotSaved); }

std::optional<std::u16string> AskForName(EFI_STRING_ID question) {
  std::optional<std::u16string> name = ShowEditBox(str::TunesetTitle, question, kMaxNameLength);
  if (!name || name->empty()) return std::nullopt;
  // It would be a path, which could reach a file outside the folder that is shown.
  if (name->find_first_of(u"\\/") != std::u16string::npos) {
    ReportNotSaved();
    return std::nullopt;
  }
  return name;
}

void SaveFile(const FileSystemList& file_systems, const std::u16string& path, ByteSpan data) {
  auto file = file_systems.OpenVolumeFile(path, kCreateFileMode);
  if (!file) return ShowMessage(str::TunesetName, str::CannotCreateFile);
  const EFI_STATUS status = WriteWholeFile(**file, data);
  file->reset();
  if (Failed(status)) return ReportNotSaved();
  ShowMessage(str::ProfileSaved, FormatString(GetLocalizedString(str::ProfileSavedAs), path));
}

// Gives the text that says how it went.
EFI_STRING_ID ImportFile(const FileSystemList& file_systems, const std::u16string& path,
                         PROFILE_PROVIDER provider) {
  const auto file = file_systems.OpenVolumeFile(path, EFI_FILE_MODE_READ);
  if (!file) return str::ProfileUnreadable;
  const Result<PoolBuffer> profile = ReadWholeFile(**file);
  if (!profile) return str::ProfileUnreadable;

  void* data = profile->Data();
  size_t size = profile->Size();
  PrepareToLoadValues();
  if (Failed(provider(ProfileTransfer::kImport, &data, &size))) return str::ProfileRefused;
  // Like a set of defaults, a profile may change settings that only a restart applies.
  forms::Edits().reset_required = true;
  AnnounceLoadedValues();
  return str::ProfileLoaded;
}

}  // namespace

void LoadProfile(const FileSystemList& file_systems, const std::u16string& path,
                 PROFILE_PROVIDER provider) {
  if (!AskYesNo(str::TunesetTitle, str::AskLoadProfile)) return;
  ShowMessage(str::TunesetTitle, ImportFile(file_systems, path, provider));
}

void SaveProfile(const FileSystemList& file_systems, const std::u16string& folder,
                 PROFILE_PROVIDER provider) {
  const std::optional<std::u16string> name = AskForName(str::AskProfileName);
  if (!name) return;

  void* data = nullptr;
  size_t size = 0;
  if (Failed(provider(ProfileTransfer::kExport, &data, &size))) return ReportNotSaved();
  const PoolBuffer profile{data, size};
  if (profile.Size() == 0) return ReportNotSaved();
  SaveFile(file_systems, folder + *name + u".CMO", profile.Span());
}

void SaveSettingsList(const FileSystemList& file_systems, const std::u16string& folder) {
  const std::optional<std::u16string> name = AskForName(str::AskSettingsListName);
  if (!name) return;
  const std::u16string list = BuildSettingsList();
  if (list.empty()) return;
  SaveFile(file_systems, folder + *name + u"_setting.txt", BytesOfElements(list));
}

}  // namespace setup

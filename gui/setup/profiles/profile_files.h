// What the profile tool does with files. Each step asks the user first and reports how it went.
#pragma once

#include <string>

#include "gui/setup/files/file_system_list.h"
#include "platform/protocols/setup_service.h"

namespace setup {

void LoadProfile(const FileSystemList& file_systems, const std::u16string& path,
                 PROFILE_PROVIDER provider);

// Both ask for the file's name. `folder` ends in a backslash.
void SaveProfile(const FileSystemList& file_systems, const std::u16string& folder,
                 PROFILE_PROVIDER provider);
void SaveSettingsList(const FileSystemList& file_systems, const std::u16string& folder);

}  // namespace setup

// Whether other drivers hold what a save handed them: right after it, and after the restart.
//
// A driver may answer a save with success and still not keep what it was handed, and one that took
// a value in its callback answers it from memory until the restart. So each setting of another
// driver's form that the review listed is read back from its driver right after the save and,
// unless it is known to be kept then, once more when setup is next entered.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forms/questions/form_links.h"
#include "gui/setup/saving/setting_texts.h"
#include "platform/base/bytes.h"
#include "platform/base/guid.h"

namespace setup {

// A setting of another driver's form, by names that outlast the restart.
struct SavedSetting {
  EFI_GUID formset{};
  uint16_t question_id = 0;
  Bytes field;  // As the save left it in the store.
  std::vector<forms::FormLink> links;
  std::u16string form_title;
  std::u16string prompt;
};

// Right after a save: reads each listed setting of another driver's form back from its driver, as
// the form reads now and through each link into the form, and gives those that read as listed in
// no way. Each change keeps in `links` the links through which its value reads as listed: the way
// to read it again after the restart. Telling a driver of those links changes what its forms show,
// which is of no matter right before the restart.
std::vector<ReviewedChange> ReadBackSavedChanges(std::vector<ReviewedChange>& changes);

// What is still to be read back after the restart; nothing for a setting of the setup's own, and
// for one whose driver took a text of its store as an entry to act on: such a driver, as a boot
// driver that makes an option of the store, then answers its own defaults, and so counts as having
// kept the store.
std::optional<SavedSetting> SettingToConfirm(const ReviewedChange& change);

// After the restart: whether the driver answers the setting as saved, as its form reads when setup
// starts, or else once it is told of one of the setting's links.
bool IsHeldAsSaved(const SavedSetting& setting);

}  // namespace setup

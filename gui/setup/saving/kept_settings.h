// Whether other drivers hold what a save handed them: right after it, and after the restart.
//
// Setup calls a setting of another driver's form saved only once it has read it back as the save
// wrote it. A driver may answer a save with success and still not keep what it was handed, and one
// that took a value in its callback answers it from memory until the restart. So each setting of
// another driver's form that the review listed is read back from its driver right after the save
// and, unless it is known to be kept then, once more when setup is next entered. What cannot be
// read back is told as such, and is not logged.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
  // The store that holds it, numbered within its save; 0 for the setup's own settings.
  uint16_t store = 0;
};

// The boot options as their variables hold them, by number. A driver that acts on a text handed
// to it, as a boot driver does, may make an option of it.
using BootOptionImages = std::map<uint16_t, Bytes>;
BootOptionImages ReadBootOptionImages();

// Whether the option holds the very text: as its description, or as the whole of a node of its
// path, such as a URI; never as a part of either.
bool OptionHoldsText(ByteSpan image, std::u16string_view text);

// The boot options that a save made or changed. Each place in them that holds a text (a
// description, a node) stands for one text that the save handed over, the first that claims it.
class OptionsMadeBySave {
 public:
  // An option that `before` lacks counts as made.
  OptionsMadeBySave(const BootOptionImages& before, const BootOptionImages& after);

  // Whether one of them holds the text at a place that no other text has claimed; that text then
  // counts as acted on, and the place is taken.
  bool Claim(std::u16string_view text);

 private:
  struct Place {
    bool operator==(const Place&) const = default;
    uint16_t option;
    size_t index;  // 0 for the description, then the nodes of the path.
  };

  std::vector<std::pair<uint16_t, Bytes>> made_;
  std::vector<Place> claimed_;
};

// What reading back a save found, besides the settings that were kept.
struct SaveReadBack {
  // Their drivers answer them with other values.
  std::vector<ReviewedChange> not_kept;
  // Texts that their drivers took when they were handed and answer empty since, and that no boot
  // option made by the save holds: whether such a driver acted on the text or dropped it, its form
  // does not tell.
  std::vector<ReviewedChange> not_shown_back;
};

// Right after a save: reads each listed setting of another driver's form back from its driver, as
// the form reads now and through each interactive link into the form. A store whose driver took a
// text of it and made a boot option of that text counts as kept, as such a driver answers its own
// defaults afterwards (`store_acted_on`). Each other change keeps in `links` the links through
// which its value reads as listed: the way to read it again after the restart. `options_before`
// are the boot options as they were before the save.
SaveReadBack ReadBackSavedChanges(std::vector<ReviewedChange>& changes,
                                  const BootOptionImages& options_before);

// The setting of a line that names a question, the setup's own or another driver's, as the save
// is to leave it; nothing for a position of a priority list.
std::optional<SavedSetting> SettingOf(const ReviewedChange& change);

// What is still to be read back after the restart of a save that ended: nothing for a setting of
// the setup's own, and for one whose store its driver acted on.
std::optional<SavedSetting> SettingToConfirm(const ReviewedChange& change);

enum class SettingReadBack {
  kAsSaved,
  kOtherwise,
  kFormAbsent,  // No form that is there now holds the setting: it cannot be read.
};

// A text of another driver's form, which its driver may have acted on.
bool IsDriversText(const SavedSetting& setting);

// After the restart: how the setting reads as its form reads when setup starts. That asks its
// driver nothing that the start did not.
SettingReadBack ReadSavedSetting(const SavedSetting& setting);

// Then, for one that does not read as saved: whether it does once its driver is told of one of
// the setting's links. The driver may rebuild its forms when it is told, and its forms then show
// what the link stands for, as they do when the user follows it.
bool HeldThroughLinks(const SavedSetting& setting);

}  // namespace setup

// Settings as plain text, for the review of changes and the list of settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/model/page.h"
#include "forms/questions/form_links.h"
#include "forms/values/value_cache.h"
#include "platform/base/bytes.h"

namespace setup {

// Longer lines are cut.
inline constexpr size_t kMaxSettingLineLength = 99;

// A bound page that is not one of those whose values only steer an action or show a state.
bool HoldsSettings(const forms::SETUP_PAGE& page);

// A choice, switch, number or text that the user can see at present and that is no list's row.
bool IsPlainSetting(const forms::SETUP_CONTROL& control);

std::u16string SettingPrompt(const forms::SETUP_CONTROL& control);
std::u16string SettingValueText(const forms::SETUP_CONTROL& control, forms::ValueCache& values);
// The setting's bytes in `values`: zeros where they cannot be read.
Bytes SettingField(const forms::SETUP_CONTROL& control, forms::ValueCache& values);

// "prompt [old]->[new]" in the longest line: texts that do not fit are shortened inside, each to
// its start and an ellipsis, so that both values are always seen. No character is cut in two.
std::u16string ChangeLine(std::u16string_view prompt, std::u16string_view before,
                          std::u16string_view now);

// Such as "[2019/03/05 14:25:10]".
std::u16string CurrentTimeLine();

// A line of the review. One for a setting of another driver's form names the question too, so
// that what its driver keeps can be read after the save, and after the restart.
struct ReviewedChange {
  std::u16string line;
  std::optional<forms::SETUP_CONTROL> question;
  // A setting of the setup's own names its question here, and a position of a priority list the
  // order's variable, so that they can be read back after a save that a power cut ended.
  std::optional<forms::SETUP_CONTROL> own_question;
  std::optional<uint32_t> order_index;
  // The variables of the options that such a position names, before and now: the save writes
  // their attributes when it disables or enables one.
  std::vector<std::u16string> order_options;
  std::u16string form_title;  // Of the question's form.
  EFI_GUID formset{};         // And its formset.
  std::u16string new_text;    // The question's value as the line gives it.
  Bytes new_field;            // And as its store holds it, or the cache holds the setup's own.
  // Its driver took the value in its callback already, so a discard does not take it back.
  bool taken_by_driver = false;
  // Its driver acted on the store that the save handed over, as a boot driver makes an option of a
  // text and then answers its own defaults: the store counts as kept.
  bool store_acted_on = false;
  // Those through which the user opened the question's form.
  std::vector<forms::FormLink> links;
};

// One line "prompt [old]->[new]" for each change that the user made: first each setting of the
// setup's own that differs from what it was at setup entry, then each setting of other drivers'
// forms that the user changed, against what it showed before, whether the save hands it over or
// its driver took it already, then the priorities.
std::vector<ReviewedChange> CollectReviewedChanges();
std::vector<std::u16string> CollectChanges();

}  // namespace setup

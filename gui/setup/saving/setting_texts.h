// Settings as plain text, for the review of changes and the list of settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/model/page.h"
#include "forms/values/value_cache.h"

namespace setup {

// Longer lines are cut.
inline constexpr size_t kMaxSettingLineLength = 99;

// A bound page that is not one of those whose values only steer an action or show a state.
bool HoldsSettings(const forms::SETUP_PAGE& page);

// A choice, switch, number or text that the user can see at present and that is no list's row.
bool IsPlainSetting(const forms::SETUP_CONTROL& control);

std::u16string SettingPrompt(const forms::SETUP_CONTROL& control);
std::u16string SettingValueText(const forms::SETUP_CONTROL& control, forms::ValueCache& values);

// "prompt [old]->[new]", cut to the longest line.
std::u16string ChangeLine(std::u16string_view prompt, std::u16string_view before,
                          std::u16string_view now);

// Such as "[2019/03/05 14:25:10]".
std::u16string CurrentTimeLine();

// One line "prompt [old]->[new]" for each setting that differs from what it was at setup entry:
// first the setup's own, then those of other drivers' forms and the priorities, which a save
// writes as well.
std::vector<std::u16string> CollectChanges();

}  // namespace setup

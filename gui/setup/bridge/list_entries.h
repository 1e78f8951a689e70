// Expands the template of a special list (boot priorities, languages, drives, formsets, driver
// health) into one control for each entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/boot/option_records.h"
#include "forms/model/control.h"

namespace setup {

// The title of the page that lists the devices of a legacy option's group.
std::u16string LegacyGroupTitle(const engine::BOOT_OPTION& option);

bool IsListTemplate(const forms::SETUP_CONTROL& control);

// Copies of the template with their own prompts, storage offsets and options. Hidden boot and
// driver options get none.
std::vector<forms::SETUP_CONTROL> MakeListEntries(const forms::SETUP_CONTROL& list_template);

// Puts `number` in place of the first "%d". The prompt comes from a form, so it is no format
// string.
std::u16string NumberPrompt(std::u16string_view prompt, size_t number);

}  // namespace setup

// For guest programs that browse the installed formsets as the graphical setup does, but without
// showing them, while the driver that started them is loaded.
#pragma once

#include <string_view>

#include "forms/front_end.h"
#include "forms/model/setup_model.h"

namespace guest {

// Borrows the setup data of the driver that started the program, takes the place of the form
// browser, binds every formset and reads its values as entering setup does, and then runs `walk`.
// Logs "browsing ended" with the first failure and halts.
[[noreturn]] void BrowseAndHalt(forms::FrontEnd& front_end, EFI_STATUS (*walk)());

// The first question whose prompt starts with `prompt` in the formset whose title starts with
// `formset`; logs the miss.
const forms::SETUP_CONTROL* FindControl(std::u16string_view formset, std::u16string_view prompt);

// The first question that a name/value store holds under `name`.
const forms::SETUP_CONTROL* FindNamedValue(std::u16string_view name);

// As a person would: only what is shown can be changed, and the main loop turns afterwards.
EFI_STATUS Choose(const forms::SETUP_CONTROL* control, ByteSpan value = {});
inline EFI_STATUS Choose(std::u16string_view formset, std::u16string_view prompt,
                         ByteSpan value = {}) {
  return Choose(FindControl(formset, prompt), value);
}

}  // namespace guest

// The list of languages that drops from a language button. A choice takes effect at once.
#pragma once

#include "gui/toolkit/views/view.h"

namespace setup {

void OpenLanguagePopup(const toolkit::CView& button);

}  // namespace setup

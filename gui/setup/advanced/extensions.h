// Where screens and tools attach themselves to the advanced mode. They register once, when the
// driver loads.
#pragma once

#include <cstdint>

#include "gui/setup/pages/page_node.h"

namespace setup {

// The bars show only the buttons that have a handler.
enum class BarButton : uint8_t { kFavorites, kFanControl, kTuningWizard, kEasyMode };

using BarButtonHandler = void (*)();

void RegisterBarButton(BarButton button, BarButtonHandler handler);
// Null when there is none.
BarButtonHandler FindBarButtonHandler(BarButton button);

// A handler for other buttons and keys that lead to the same place.
template <BarButton Button>
void RunBarButton() {
  if (const BarButtonHandler handler = FindBarButtonHandler(Button)) handler();
}

// Makes one of the board's forms more than its controls. Every member but the id may be left out.
struct FormExtension {
  uint16_t form_id = 0;
  // Adds rows after those of the controls. The form is then built anew each time it is opened.
  void (*append_rows)(PageNode& list) = nullptr;
  // Shown in the help box wherever no control's help is.
  EFI_STRING_ID help = 0;
  // Its rows are those of other forms. A page opened from here stays under this form's tab, and the
  // way back leads here.
  bool holds_shortcuts = false;
};

void RegisterFormExtension(const FormExtension& extension);
// Null when there is none.
const FormExtension* FindFormExtension(uint16_t form_id);

}  // namespace setup

// The page that both wizards share: the title, the tabs, the list of steps, and one step's texts,
// choices and buttons.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "gui/setup/pages/item_table.h"

namespace setup {

enum class WizardTab : uint8_t { kTuning, kRaid };

struct WizardChoice {
  EFI_STRING_ID text = 0;
  uint16_t icon = 0;
  bool chosen = false;
  bool enabled = true;
  std::function<void()> choose;
};

// A choice that puts `value` into `setting`, which must outlive the page.
template <typename T>
WizardChoice ChoiceOf(T& setting, T value, EFI_STRING_ID text, uint16_t icon, bool enabled = true) {
  return {text, icon, setting == value, enabled, [&setting, value] { setting = value; }};
}

// Left out when it has no handler.
struct WizardButton {
  EFI_STRING_ID text = 0;
  void (*handler)() = nullptr;
  bool enabled = true;
};

struct WizardStep {
  WizardTab tab = WizardTab::kTuning;
  std::span<const EFI_STRING_ID> step_names;
  size_t position = 0;  // In `step_names`.
  EFI_STRING_ID heading = 0;
  EFI_STRING_ID text = 0;
  EFI_STRING_ID note = 0;
  std::vector<WizardChoice> choices = {};
  // Fills the room between the text and the note, for a step without choices.
  std::function<void(PageNode& body)> fill_body = {};
  WizardButton extra = {};
  void (*back)() = nullptr;
  WizardButton next = {};
};

inline constexpr int kWizardBodyWidth = 508;
inline constexpr int kWizardBodyHeight = 156;

// Replaces the step that was shown. The focus goes to the present choice, or else to the way on.
void ShowWizardStep(const WizardStep& step);

// Goes back to the page from which the wizard was opened.
void CloseWizard();

// Ends setup and restarts the machine, without saving.
void RestartFromWizard();

}  // namespace setup

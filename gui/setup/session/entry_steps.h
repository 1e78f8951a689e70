// What screens and tools ask to have done each time setup is entered. They register once, when the
// driver loads; the steps of a stage run in the order of their registration.
#pragma once

#include <cstdint>

namespace setup {

enum class EntryStage : uint8_t {
  // The desktop and the fonts are ready. No form is bound, and the boot menu may come next.
  kSessionStart,
  // The forms are bound and the values cached; sensors and the like can be read.
  kPlatformData,
  // For screens to prepare themselves, before the advanced mode is built.
  kScreens,
  // The advanced mode is built but not shown.
  kAdvancedModeBuilt,
  // It is shown. A tool that was asked for, by a setting or before a restart, opens itself now.
  kRequests,
};

using EntryStep = void (*)();

void RegisterEntryStep(EntryStage stage, EntryStep step);
void RunEntrySteps(EntryStage stage);

// The firmware update tool opens in place of setup in the update and recovery boot modes, and over
// it when the variable "EnterLumoUpdate" asks for it.
void RegisterUpdateTool(EntryStep start);
// Null when there is none.
EntryStep UpdateTool();

}  // namespace setup

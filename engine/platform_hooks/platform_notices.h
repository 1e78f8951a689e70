// Keeps the platform's other drivers informed of what the engine does.
#pragma once

namespace engine {

// Signals an event group as soon as the system table has a console input, once.
void SignalConsoleInputReady();

void NotifyBeforeEfiBoot();
void NotifyAfterEfiBoot();

// Adds one to the number of saves.
void CountSettingsUpdate();

// The platform's fast boot must not take a choice from the boot menu for the usual device...
void MarkBbsPopupCalled();
// ...nor go back to a legacy device that has failed.
void DeleteLastBoot();

}  // namespace engine

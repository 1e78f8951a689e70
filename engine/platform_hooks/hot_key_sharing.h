// POST hot keys that are shared with other drivers, in both directions.
#pragma once

namespace engine {

void InstallPostHotKeyProtocol();

// Lets the platform look for hot keys of its own.
void PollOutsideHotKeys();

}  // namespace engine

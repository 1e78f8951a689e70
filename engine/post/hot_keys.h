// The keys that work during POST: Delete, F2 or '.' for setup, F8 for the boot menu, Tab for the
// text screen, and those of the Key#### variables.
#pragma once

#include <cstdint>
#include <optional>

class Event;

namespace engine {

// Acts on the waiting keys. While a request is pending they are left in the queue.
void CheckPostHotKeys();

// The boot option that a Key#### key has chosen.
std::optional<uint16_t> HotKeyBootOption();

// Runs HOOK_POST_KEY_CHECK from a timer for as long as the event lives.
Event PollHotKeysEvery(uint64_t milliseconds);

// Polls twice a second until the POST and boot phase takes over.
void StartPostKeyTimer();
void StopPostKeyTimer();

}  // namespace engine

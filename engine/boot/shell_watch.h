// Gives a shell a clean text console, as soon as a started image turns out to be one.
#pragma once

namespace engine {

// Replaces an earlier watch.
void WatchForShell();
void StopWatchingForShell();

}  // namespace engine

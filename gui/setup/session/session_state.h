// State that lasts for one run of the graphical setup: page trees, pending edits, positions.
//
//   struct FanPage { PageTree tree; int chosen_fan = 0; };
//   FanPage& Page() { return SessionState<FanPage>(); }
//
// It is made on first use, and destroyed when setup ends, latest first, while the desktop is still
// open. What must outlast the run, such as a registration, is an Instance.
#pragma once

#include <memory>

#include "platform/base/instance.h"

namespace setup {

// Has `release` run once, when this run of setup ends.
void AtSessionEnd(void (*release)());
void ReleaseSessionState();

template <class T>
T& SessionState() {
  struct Slot {
    std::unique_ptr<T> state;
  };
  std::unique_ptr<T>& state = Instance<Slot>().state;
  if (!state) {
    state = std::make_unique<T>();
    AtSessionEnd([] { Instance<Slot>().state.reset(); });
  }
  return *state;
}

}  // namespace setup

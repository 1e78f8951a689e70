#include "gui/setup/session/session_state.h"

#include <vector>

namespace setup {
namespace {

struct SessionEnd {
  std::vector<void (*)()> releases;
};

}  // namespace

void AtSessionEnd(void (*release)()) { Instance<SessionEnd>().releases.push_back(release); }

void ReleaseSessionState() {
  // A destructor may touch other state, and so add to the list.
  auto& releases = Instance<SessionEnd>().releases;
  while (!releases.empty()) {
    void (*const release)() = releases.back();
    releases.pop_back();
    release();
  }
}

}  // namespace setup

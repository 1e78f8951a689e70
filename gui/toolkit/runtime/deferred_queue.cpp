#include "gui/toolkit/runtime/deferred_queue.h"

#include <algorithm>
#include <utility>

#include "platform/base/instance.h"

namespace toolkit {
namespace {

// A chain of listeners takes one walk for each link, and views do not nest this deep.
constexpr int kMaxWalks = 32;

}  // namespace

CDeferredListener::CDeferredListener(std::function<void()> action)
    : action_{std::move(action)}, serial_{CDeferredQueue::GetInstance().next_serial_++} {}

void CDeferredListener::Trigger() {
  if (!std::exchange(pending_, true)) CDeferredQueue::GetInstance().pending_.emplace_back(this);
}

CDeferredQueue& CDeferredQueue::GetInstance() { return Instance<CDeferredQueue>(); }

void CDeferredQueue::Flush() {
  for (int walk = 0; walk < kMaxWalks && !pending_.empty(); ++walk) {
    auto listeners = std::exchange(pending_, {});
    std::erase(listeners, nullptr);
    std::sort(listeners.begin(), listeners.end(),
              [](const auto& a, const auto& b) { return a->serial_ > b->serial_; });

    for (const auto& listener : listeners) {
      if (!listener) continue;
      listener->pending_ = false;
      // The action may destroy its listener.
      const auto action = listener->action_;
      action();
    }
  }
}

}  // namespace toolkit

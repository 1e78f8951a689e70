// Work put off to the end of a loop turn, so that many changes of a view cause one reaction.

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "gui/toolkit/base/weak.h"

namespace toolkit {

// Usually made by CView::AddListener. Destroying it cancels a pending call.
class CDeferredListener : public WeakTarget {
 public:
  explicit CDeferredListener(std::function<void()> action);
  CDeferredListener(const CDeferredListener&) = delete;
  CDeferredListener& operator=(const CDeferredListener&) = delete;

  // The action runs at the next flush, once however often this is called.
  void Trigger();

 private:
  friend class CDeferredQueue;

  std::function<void()> action_;
  uint64_t serial_;
  bool pending_ = false;
};

class CDeferredQueue {
 public:
  static CDeferredQueue& GetInstance();

  // Runs the triggered listeners, the youngest first, and then those that they triggered. Listeners
  // that keep triggering each other are left for the next flush.
  void Flush();

 private:
  friend class CDeferredListener;

  std::vector<Weak<CDeferredListener>> pending_;
  uint64_t next_serial_ = 0;
};

}  // namespace toolkit

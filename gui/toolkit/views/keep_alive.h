// A callback may rebuild the page and drop the very view that called it. Every event that a view
// delivers runs under one of these, so a handler can go on using itself and its containers.

#pragma once

#include <vector>

#include "gui/toolkit/base/ref.h"

namespace toolkit {

class CView;

// Keeps a view and all its present ancestors alive until the end of the scope.
class KeepAlive {
 public:
  explicit KeepAlive(CView* view);
  KeepAlive(const KeepAlive&) = delete;
  KeepAlive& operator=(const KeepAlive&) = delete;
  ~KeepAlive();

 private:
  std::vector<Ref<CView>> views_;
};

}  // namespace toolkit

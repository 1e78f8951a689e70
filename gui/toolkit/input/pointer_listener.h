// Something that follows the pointer wherever it goes, such as a drag in progress.

#pragma once

#include "gui/toolkit/base/weak.h"
#include "platform/gfx/geometry.h"

namespace toolkit {

class PointerListener : public WeakTarget {
 public:
  // `position` is in screen coordinates.
  virtual void OnMove(gfx::Point position) = 0;
  // The application has dropped the listener, and no release will follow.
  virtual void OnCaptureCancelled() {}

 protected:
  ~PointerListener() = default;
};

}  // namespace toolkit

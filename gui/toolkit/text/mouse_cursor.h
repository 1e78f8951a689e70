// The desktop's mouse pointer: a small view with a picture, which the application moves about.

#pragma once

#include "gui/toolkit/views/view_handler.h"

namespace toolkit {

class CMouseCursor : public CViewHandler {
 public:
  using Base = CViewHandler;

  explicit CMouseCursor(CView& parent);
};

}  // namespace toolkit

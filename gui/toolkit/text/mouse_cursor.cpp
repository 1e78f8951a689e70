#include "gui/toolkit/text/mouse_cursor.h"

#include "gui/toolkit/views/image_source.h"

namespace toolkit {

CMouseCursor::CMouseCursor(CView& parent) : CViewHandler{parent} {
  constexpr int kSize = 32;
  GetView().SetSize(kSize, kSize);
  GetView().ShowImage({.id = kPointerImage});
}

}  // namespace toolkit

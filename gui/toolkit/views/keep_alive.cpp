#include "gui/toolkit/views/keep_alive.h"

#include "gui/toolkit/views/view.h"

namespace toolkit {
namespace {

constexpr size_t kUsualDepth = 16;

}  // namespace

KeepAlive::KeepAlive(CView* view) {
  views_.reserve(kUsualDepth);
  for (; view; view = view->GetParent()) views_.emplace_back(view);
}

KeepAlive::~KeepAlive() = default;

}  // namespace toolkit

#include "gui/toolkit/widgets/separator.h"

#include <algorithm>

#include "gui/toolkit/widgets/shape.h"

namespace toolkit {
namespace {

constexpr int kLineHeight = 2;

}  // namespace

CSeparator::CSeparator(CView& parent)
    : CControl{parent}, line_{GetContentView().Add<CShape>(ShapeStyle::kLine).GetView()} {
  line_.SetHeight(kLineHeight);
}

void CSeparator::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  const gfx::Color color = Style().text_color.normal;
  line_.SetForeColor(color != 0 ? color : theme::kText);
}

void CSeparator::OnWidthChanged() {
  Base::OnWidthChanged();
  line_.SetWidth(GetContentView().GetWidth());
}

void CSeparator::OnHeightChanged() {
  Base::OnHeightChanged();
  // From the middle, the line of a very low control would fall outside it.
  const int height = GetContentView().GetHeight();
  line_.SetY(std::min(height / 2, height - kLineHeight));
}

}  // namespace toolkit

#include "gui/toolkit/widgets/titled_image.h"

#include <utility>

#include "gui/toolkit/runtime/layout_scale.h"

namespace toolkit {
namespace {

constexpr int kDefaultFontSize = 9;
// The pictures end in a point on their right, which the title stays clear of.
constexpr int kPointWidth = 3;

}  // namespace

CTitledImage::CTitledImage(CView& parent)
    : CImage{parent}, title_{CImage::GetChildHost()->Add<CTextLabel>()} {
  title_.GetView().SetAutoSize(true);
  title_.GetView().SetForeColor(theme::kText);
}

void CTitledImage::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const auto& [id, value] : properties) {
    if (id == PropTitleX) title_position_.x = value.Int();
    if (id == PropTitleY) title_position_.y = value.Int();
  }
  if (const gfx::Color color = Style().back_color.normal) title_.GetView().SetBackColor(color);
  title_.SetFontSize(Style().font_size != 0 ? Style().font_size : ScaleY(kDefaultFontSize));
}

void CTitledImage::SetDisplayData(Value data) {
  Base::SetDisplayData(std::move(data));
  if (!GetDisplayData().IsText()) return;
  title_.SetText(GetDisplayData().Text());

  CView& title = title_.GetView();
  if (title_position_ != gfx::Point{kCentered, kCentered}) {
    title.SetPosition(title_position_.x, title_position_.y);
    return;
  }
  const CView& content = GetContentView();
  title.SetPosition((content.GetWidth() - kPointWidth) / 2 - title.GetWidth() / 2,
                    content.GetHeight() / 2 - title.GetHeight() / 2);
}

}  // namespace toolkit

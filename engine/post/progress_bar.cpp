#include "engine/post/progress_bar.h"

#include <algorithm>

#include "engine/post/graphics_screen.h"
#include "engine/post/post_screen.h"
#include "platform/base/instance.h"

namespace engine {
namespace {

constexpr EFI_GRAPHICS_OUTPUT_BLT_PIXEL kBackground{};
constexpr EFI_GRAPHICS_OUTPUT_BLT_PIXEL kGrey{0xC0, 0xC0, 0xC0, 0};
constexpr int kFrameWidth = 2;

struct PROGRESS_BAR_STATE {
  gfx::Rect area;
  int step_width = 0;
  int width_drawn = 0;
  bool visible = false;
  bool active = false;
};

PROGRESS_BAR_STATE& Bar() { return Instance<PROGRESS_BAR_STATE>(); }

int Pixels(uint64_t length) {
  return static_cast<int>(std::min<uint64_t>(length, gfx::Bitmap::kMaxSide));
}

void DrawProgressBar(const PROGRESS_BAR_STATE& bar) {
  const auto [left, top, right, bottom] = bar.area;
  FillScreenRectangle(bar.area, kBackground);
  FillScreenRectangle({left, top, left + bar.width_drawn, bottom}, kGrey);
  FillScreenRectangle({left, top, right, top + kFrameWidth}, kGrey);
  FillScreenRectangle({left, bottom - kFrameWidth, right, bottom}, kGrey);
  FillScreenRectangle({left, top, left + kFrameWidth, bottom}, kGrey);
  FillScreenRectangle({right - kFrameWidth, top, right, bottom}, kGrey);
}

}  // namespace

EFI_STATUS BeginProgressBar(uint64_t x, uint64_t y, uint64_t width, uint64_t height,
                            uint64_t steps) {
  if (steps == 0) return EFI_INVALID_PARAMETER;
  Bar() = {.area = {Pixels(x), Pixels(y), Pixels(x) + Pixels(width - width % steps),
                    Pixels(y) + Pixels(height)},
           .step_width = Pixels(width / steps),
           .active = true};
  return EFI_SUCCESS;
}

EFI_STATUS AdvanceProgressBar() {
  PROGRESS_BAR_STATE& bar = Bar();
  if (!bar.active) return EFI_UNSUPPORTED;
  if (bar.width_drawn + bar.step_width > bar.area.Width()) return EFI_SUCCESS;
  bar.width_drawn += bar.step_width;
  if (bar.visible && GraphicsLogoFlag()) DrawProgressBar(bar);
  return EFI_SUCCESS;
}

bool RevealProgressBar() {
  Bar().visible = true;
  return Bar().active;
}

}  // namespace engine

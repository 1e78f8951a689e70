#include "gui/toolkit/runtime/layout_scale.h"

#include "platform/base/instance.h"

namespace toolkit {
namespace {

struct LayoutScale {
  float x = 1;
  float y = 1;
};

}  // namespace

void SetLayoutScale(int screen_width, int screen_height) {
  Instance<LayoutScale>() = {static_cast<float>(screen_width) / kDesignWidth,
                             static_cast<float>(screen_height) / kDesignHeight};
}

float LayoutScaleX() { return Instance<LayoutScale>().x; }
float LayoutScaleY() { return Instance<LayoutScale>().y; }

int ScaleX(int length) { return static_cast<int>(static_cast<float>(length) * LayoutScaleX()); }
int ScaleY(int length) { return static_cast<int>(static_cast<float>(length) * LayoutScaleY()); }

}  // namespace toolkit

#include "gui/toolkit/widgets/progress_bar.h"

#include <algorithm>
#include <utility>

namespace toolkit {
namespace {

constexpr int kRim = 1;
constexpr uint64_t kFull = 100;

}  // namespace

CProgressBar::CProgressBar(CView& parent) : CControl{parent}, fill_{GetContentView().AddView()} {
  fill_.SetPosition(kRim, kRim);
  GetView().SetBackColor(theme::kProgressTrack);
}

void CProgressBar::SetProgress(uint32_t value, uint64_t maximum) {
  percent_ = static_cast<int>(std::min(value * kFull / (maximum != 0 ? maximum : kFull), kFull));
  fill_.SetBackColor(theme::kProgressFill);
  ShowFill();
}

void CProgressBar::SetDisplayData(Value data) {
  Base::SetDisplayData(std::move(data));
  if (!GetDisplayData().IsNumber()) return;
  const auto* limits = GetValue<NumberLimits>();
  SetProgress(static_cast<uint32_t>(std::min<uint64_t>(GetDisplayData().Number(), UINT32_MAX)),
              limits ? limits->maximum : kFull);
}

void CProgressBar::SetState(ControlState state) {
  Base::SetState(state);
  const gfx::Color disabled = state == ControlState::kDisabled ? Style().back_color.disabled : 0;
  fill_.SetBackColor(disabled != 0 ? disabled : theme::kProgressFill);
}

void CProgressBar::OnWidthChanged() {
  Base::OnWidthChanged();
  ShowFill();
}

void CProgressBar::OnHeightChanged() {
  Base::OnHeightChanged();
  ShowFill();
}

void CProgressBar::ShowFill() {
  const int room = std::max(GetView().GetWidth() - 2 * kRim, 0);
  fill_.SetSize(room * percent_ / static_cast<int>(kFull), GetContentView().GetHeight() - 2 * kRim);
}

}  // namespace toolkit

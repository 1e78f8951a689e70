// The easy mode's card of fans: their speeds, icons that turn with them, and the processor fan's
// curve.

#pragma once

#include <cstddef>

#include "gui/setup/pages/page_node.h"

namespace setup {

class FanPanel {
 public:
  static constexpr size_t kFanCount = 7;

  explicit FanPanel(PageNode& page);

  // The rest needs the widgets. This one reads every speed and the curve.
  void Refresh();
  // Also starts or stops the fan's icon.
  void ReadSpeed(size_t fan);
  void UpdateChart();
  void StopIcons();

 private:
  PageNode& Part(size_t fan, LinkId link) const;

  PageNode& card_;
};

}  // namespace setup

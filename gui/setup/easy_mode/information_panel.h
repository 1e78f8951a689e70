// The easy mode's top card: the board, its processor and memory, a graph of the processor's
// temperature, and two more readings.

#pragma once

#include <cstddef>

#include "gui/setup/pages/page_node.h"

namespace setup {

class InformationPanel {
 public:
  static constexpr size_t kReadingCount = 2;

  explicit InformationPanel(PageNode& page);

  // The rest needs the widgets.
  void Read(size_t reading);
  // There is no history yet, so the graph starts level at the present temperature.
  void StartGraph();
  void AdvanceGraph();

 private:
  PageNode& card_;
};

}  // namespace setup

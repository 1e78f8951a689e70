// Which of the board's three long slots hold a graphics card, and whether those are the best ones.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace setup {

inline constexpr size_t kGraphicsSlotCount = 3;
inline constexpr int kGraphicsSlotWidth = 16;

struct GraphicsCard {
  enum class Vendor { kAmd, kNvidia, kOther };

  Vendor vendor;
  int link_width;
  // With n cards, the first n slots are the recommended ones.
  bool misplaced = false;
};

struct GraphicsSlotInfo {
  size_t cards_present = 0;
  std::array<std::optional<GraphicsCard>, kGraphicsSlotCount> slots;
};

// Looks only once: nothing is plugged in while the firmware runs.
const GraphicsSlotInfo& BuildSlotInfo();

}  // namespace setup

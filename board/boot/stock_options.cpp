#include "board/boot/stock_options.h"

#include "board/boot/stored_options.h"

namespace board {
namespace {

constexpr uint32_t kCategoryApplication = 0x100;

// Its number is whichever was free, so it is known by its looks.
bool IsStockMenu(const LoadOption& option) {
  return option.IsHidden() && (option.attributes & kCategoryApplication) != 0 &&
         option.path.Contains(NodeKind::kFirmwareFile);
}

}  // namespace

void RemoveStockOptions() {
  for (const uint16_t number : BootOptionNumbers()) {
    const auto option = ReadBootOption(number);
    if (option && IsStockMenu(*option)) DeleteBootOption(number);
  }
}

}  // namespace board

/*
 * Builds the two cards that list memory slots and storage ports. Both go through AppendSlotList,
 * which a SlotList tells how many lines to make, where their texts come from and how they look.
 * The texts are taken once, while the page is being built, and stored as plain values.
 */
#include "gui/setup/easy_mode/slot_panels.h"

#include <string>
#include <utility>

#include "gui/setup/easy_mode/card.h"
#include "gui/setup/hardware/edited_value.h"
#include "gui/setup/hardware/storage_list.h"
#include "gui/setup/hardware/summary_texts.h"
#include "gui/setup/hardware/text_colors.h"
#include "platform/variables/setup_variable.h"
#include "resources/strings/easy_mode.h"

namespace setup {
namespace {

constexpr int kCardWidth = 363;
// 363 - 2 * 18 = 327, which an icon, its gap and the text share.
constexpr int kInnerWidth = kCardWidth - 2 * card::kMargin;
constexpr int kFirstLineY = 38;
constexpr int kIconGap = 10;

// A column of lines, each with an icon that is lit when its slot is taken.
struct SlotList {
  size_t count;
  std::u16string (*text_of)(size_t slot);
  int line_height;
  int icon_width;
  uint16_t taken_icon;
  uint16_t empty_icon;
};

constexpr SlotList kMemorySlots{kMemorySlotCount, GetDimmText, 45, 56, 4421, 4422};
constexpr SlotList kStorageSlots{kStorageSlotCount, GetStorageText, 20, 16, 4423, 4424};

constexpr ItemRow kMemoryCard[] = {card::Card({0, 207, kCardWidth, 229}),
                                   card::Heading(str::EasyDramStatus, kInnerWidth)};
constexpr ItemRow kStorageCard[] = {card::Card({kCardWidth, 207, kCardWidth, 229}),
                                    card::Heading(str::EasySataInformation, kInnerWidth)};

void AppendSlotList(PageNode& card, const SlotList& list) {
  // For memory the indent is 56 + 10 = 66, which leaves 327 - 66 = 261 for the text.
  const int indent = list.icon_width + kIconGap;
  for (size_t slot = 0; slot < list.count; ++slot) {
    std::u16string text = list.text_of(slot);
    const int y = kFirstLineY + static_cast<int>(slot) * list.line_height;
    // A text that ends with the mark for a missing value means an empty slot; testing just the end
    // allows other words before it. The test has to come before the text is moved into the line
    // below.
    AppendItem(card, {.widget = Widget::kImage,
                      .image = text.ends_with(kNotAvailable) ? list.empty_icon : list.taken_icon,
                      .box = {card::kMargin, y, list.icon_width, list.line_height}});
    PageNode& line = AppendItem(
        card, {.box = {card::kMargin + indent, y, kInnerWidth - indent, list.line_height},
               .style = style::kText<13, theme::kText>});
    line.item.value = std::move(text);
  }
}

}  // namespace

void AppendMemoryPanel(PageNode& page) {
  AppendSlotList(AppendItems(page, kMemoryCard), kMemorySlots);
}

void AppendStoragePanel(PageNode& page) {
  PageNode& card = AppendItems(page, kStorageCard);
  const auto* settings = FindEditedValue<SetupVariable>(kSetupVariable);
  // The card and its heading are there in either case. If the settings cannot be found, the ports
  // are listed.
  if (!settings || settings->sata_mode != kSataModeRaid) AppendSlotList(card, kStorageSlots);
}

}  // namespace setup

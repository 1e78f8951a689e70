#include "gui/setup/hardware/graphics_page.h"

#include "gui/setup/advanced/extensions.h"
#include "gui/setup/advanced/frame_parts.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/hardware/graphics_slots.h"
#include "gui/setup/pages/styles.h"
#include "platform/base/format.h"
#include "resources/strings/graphics_cards.h"

namespace setup {
namespace {

constexpr uint16_t kGraphicsCardsForm = 10354;

constexpr uint16_t kEmptySlotPicture = 5400;
constexpr uint16_t kCardPicture = 5401;
constexpr uint16_t kMisplacedCardPicture = 5402;

enum Link : LinkId { kPanel = 1, kSlotName };

constexpr ItemRow kSlotPanel[] = {
    {.widget = Widget::kPage, .box = {0, 0, 800, 128}},
    {.link = kPanel, .widget = Widget::kPage, .box = {24, 8, 760, 112}, .style = style::kPanel},
    {.link = kSlotName, .parent = kPanel, .box = {250, 14, 300, 26}, .style = style::kHeading},
};
constexpr Box kPictureBox{20, 14, 200, 84};
constexpr Box kCardLineBox{250, 46, 320, 24};
constexpr ItemRow kLinkLine{.box = {250, 72, 480, 24}, .style = style::kBodyText};
constexpr ItemRow kWrongSlotButton{.widget = Widget::kButton,
                                   .text = str::WrongSlot,
                                   .box = {580, 14, 160, 32},
                                   .style = style::kButton};

EFI_STRING_ID CardLine(const std::optional<GraphicsCard>& card) {
  if (!card) return str::NoGraphicsCard;
  if (card->vendor == GraphicsCard::Vendor::kAmd) return str::AmdCard;
  return card->vendor == GraphicsCard::Vendor::kNvidia ? str::NvidiaCard : str::OtherCard;
}

// The advice is a tooltip for the pointer, and a message for the keyboard.
void AppendPlacementAdvice(PageNode& panel, EFI_STRING_ID advice) {
  ItemRecord& button = AppendItem(panel, kWrongSlotButton).item;
  AttachToolTip(button, advice);
  button.on_activate = [advice] { ShowMessage(str::WrongSlot, advice); };
}

void BuildGraphicsSlotPanels(PageNode& list) {
  const GraphicsSlotInfo& info = BuildSlotInfo();
  for (size_t slot = 0; slot < info.slots.size(); ++slot) {
    const std::optional<GraphicsCard>& card = info.slots[slot];
    PageNode& panel = NodeAt(AppendItems(list, kSlotPanel), kPanel);
    NodeAt(panel, kSlotName).item.fetch = [slot] {
      return FormatString(GetLocalizedString(str::GraphicsSlot), kGraphicsSlotWidth, slot + 1);
    };
    const uint16_t picture = !card             ? kEmptySlotPicture
                             : card->misplaced ? kMisplacedCardPicture
                                               : kCardPicture;
    AppendItem(panel, {.widget = Widget::kImage, .image = picture, .box = kPictureBox});
    AppendItem(panel, {.text = CardLine(card), .box = kCardLineBox, .style = style::kBodyText});
    if (!card) continue;

    AppendItem(panel, kLinkLine).item.fetch = [lanes = card->link_width] {
      return FormatString(GetLocalizedString(str::GraphicsLink), lanes);
    };
    if (card->misplaced)
      AppendPlacementAdvice(panel,
                            info.cards_present == 1 ? str::PlaceOneCard : str::PlaceSeveralCards);
  }
}

}  // namespace

void RegisterGraphicsPage() {
  RegisterFormExtension({.form_id = kGraphicsCardsForm,
                         .append_rows = BuildGraphicsSlotPanels,
                         .help = str::GraphicsCardsHelp});
}

}  // namespace setup

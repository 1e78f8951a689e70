#include "update/internet/choices.h"

#include "gui/setup/pages/node_widgets.h"
#include "update/internet/panel.h"

namespace update {
namespace {

using namespace setup;

enum Picture : uint16_t {
  kStoragePicture = 5200,
  kInternetPicture,
  kDhcpPicture,
  kPppoePicture,
  kFixedAddressPicture
};

constexpr LayoutRow kTile[] = {
    {PropPaddingTop, 82}, {PropTextVAlign, TextAlign::kStart}, {PropFontSize, 15}};

template <typename Choice>
constexpr LinkId LinkOf(Choice choice) {
  return dialog::kFirstOwnLink + static_cast<LinkId>(choice);
}

template <typename Choice>
constexpr ItemRow Tile(Choice choice, EFI_STRING_ID text, Picture picture, int x, int width) {
  return {.link = LinkOf(choice),
          .widget = Widget::kButton,
          .text = text,
          .image = picture,
          .box = panel::At(x, 122, width, 120),
          .style = style::kButton,
          .layout = kTile};
}

constexpr ItemRow kMethodPage[] = {
    dialog::kRoot,
    dialog::kScrim,
    panel::kBand,
    panel::Heading(str::UpdateMethodTitle),
    panel::Instruction(str::ChooseUpdateMethod),
    panel::kRule,
    Tile(UpdateMethod::kStorage, str::ViaStorage, kStoragePicture, 0, 240),
    {.widget = Widget::kImage, .box = panel::At(256, 134, 1, 96), .style = dialog::look::kRule},
    Tile(UpdateMethod::kInternet, str::ViaInternet, kInternetPicture, 272, 240),
    panel::RightButton(dialog::kAccept, str::NetworkNext),
};

constexpr ItemRow kConnectionPage[] = {
    dialog::kRoot,
    dialog::kScrim,
    panel::kBand,
    panel::Heading(str::NetworkConnection),
    panel::Instruction(str::ChooseConnectionType),
    panel::kRule,
    Tile(ConnectionChoice::kDhcp, str::ConnectByDhcp, kDhcpPicture, 0, 160),
    Tile(ConnectionChoice::kPppoe, str::ConnectByPppoe, kPppoePicture, 176, 160),
    Tile(ConnectionChoice::kFixedAddress, str::ConnectByFixedIp, kFixedAddressPicture, 352, 160),
    panel::LeftButton(dialog::kAccept, str::NetworkNext),
    panel::RightButton(dialog::kCancel, str::NetworkCancel),
};

// The selection shows in the colour of the headings, so that it differs from the focus.
void ShowSelected(PageNode& tile, bool selected) {
  for (const auto look :
       {PropTextColor, PropFocusTextColor, PropHoverTextColor, PropHoverFocusTextColor}) {
    SetNodeProperty(tile, {look, selected ? theme::kHeading : theme::kText});
  }
  for (const auto look : {PropBorderColor, PropHoverBorderColor}) {
    SetNodeProperty(tile, {look, selected ? theme::kHeading : theme::kOutline});
  }
  RefreshNode(tile);
}

template <typename Choice>
std::optional<Choice> RunChoice(std::span<const ItemRow> table,
                                const std::function<bool(Choice)>& is_possible) {
  Dialog box{table};
  std::optional<Choice> selection;
  const auto go_on = [&] {
    if (selection && is_possible(*selection)) box.Accept();
  };
  box.Node(dialog::kAccept).item.on_activate = go_on;

  for (uint8_t index = 0; PageNode* tile = FindNodeById(box.Root(), LinkOf(index)); ++index) {
    tile->item.on_activate = [&, tile, choice = Choice{index}] {
      if (selection == choice) return go_on();
      if (selection) ShowSelected(box.Node(LinkOf(*selection)), false);
      selection = choice;
      ShowSelected(*tile, true);
    };
  }
  return box.Run(LinkOf(Choice{})) ? selection : std::nullopt;
}

}  // namespace

UpdateMethod AskUpdateMethod(bool (*may_go_online)()) {
  const auto is_possible = [=](UpdateMethod method) {
    return method == UpdateMethod::kStorage || may_go_online();
  };
  return RunChoice<UpdateMethod>(kMethodPage, is_possible).value_or(UpdateMethod::kStorage);
}

std::optional<ConnectionChoice> AskConnectionType() {
  return RunChoice<ConnectionChoice>(kConnectionPage, [](ConnectionChoice) { return true; });
}

}  // namespace update

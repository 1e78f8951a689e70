#include "gui/setup/start/start_page.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/boot/launch.h"
#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/easy_mode/easy_mode.h"
#include "gui/setup/input/launch.h"
#include "gui/setup/pages/item_table.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/styles.h"
#include "gui/setup/saving/confirm_actions.h"
#include "gui/setup/saving/save_setup.h"
#include "gui/setup/session/session_state.h"
#include "gui/setup/start/boot_pages.h"
#include "resources/strings/start_pages.h"

namespace setup {
namespace {

enum Link : LinkId { kTileRow = 1 };

// The variable names the tiles by these numbers.
constexpr uint16_t kFirstTileNumber = 5;
constexpr std::array<uint16_t, 5> kTableOrder{5, 6, 7, 8, 9};

std::vector<uint16_t> ReadLayoutOrder() {
  const Bytes stored = ReadVariableAlloc(kLayoutOrderVariable).ValueOr({});
  std::vector<uint16_t> order = ElementsFromBytes<uint16_t>(stored);
  const bool names_each_tile_once =
      stored.size() == sizeof kTableOrder &&
      std::is_permutation(kTableOrder.begin(), kTableOrder.end(), order.begin());
  if (!names_each_tile_once) order.assign(kTableOrder.begin(), kTableOrder.end());
  return order;
}

struct StartPage {
  PageTree tree;
  std::vector<uint16_t> layout_order = ReadLayoutOrder();
};

StartPage& Page() { return SessionState<StartPage>(); }

EFI_STATUS SaveLayoutOrder() {
  return UpdateVariable(kLayoutOrderVariable, kStoredRuntime, BytesOfElements(Page().layout_order));
}

void OnTilesReordered() {
  const std::span order = NodeAt(*Page().tree, kTileRow).item.value.Ids();
  Page().layout_order.assign(order.begin(), order.end());
}

// The forms stay bound from setup entry on, so the tile only goes back to where setup begins.
void OnSetupTile() {
  ShowAdvancedModeAtStart();
  EnterEasyModeIfPreferred();
}

void LaunchEfiShell() {
  LaunchFromSetup([] {
    if (Succeeded(engine::BootFirmwareFile(engine::kShellFile))) return EFI_SUCCESS;
    return engine::BootRemovableFile(u"shell.efi");
  });
  ShowOpenForm();
}

constexpr LayoutRow kTileRowLayout[] = {{PropOrientation, toolkit::Orientation::kHorizontal},
                                        {PropListStart, 10},
                                        {PropListSpacing, 10}};

constexpr LayoutRow kTile[] = {
    {PropY, 170},       {PropWidth, 156},      {PropHeight, 122},
    {PropFontSize, 16}, {PropCornerRadius, 8}, {PropTextVAlign, TextAlign::kEnd},
    {PropMarginY, -14},  // Lifts the title off the bottom edge.
};

constexpr ItemRow Tile(EFI_STRING_ID text, uint16_t picture, void (*handler)()) {
  return {.widget = Widget::kButton,
          .text = text,
          .image = picture,
          .style = style::kButton,
          .layout = kTile,
          .handler = handler};
}

constexpr ItemRow kTiles[kTableOrder.size()] = {
    Tile(str::SetupTile, 4401, OnSetupTile),    Tile(str::ExitTile, 4402, LeaveSetup),
    Tile(str::ShellTile, 4403, LaunchEfiShell), Tile(str::BootPageTitle, 4404, ShowBootPage),
    Tile(str::BbsPageTitle, 4405, ShowBbsPage),
};

constexpr ItemRow kStartPage[] = {
    {.widget = Widget::kPage, .box = kFullScreen, .style = style::kScreen},
    {.widget = Widget::kImage, .image = kStartBackdrop, .box = kFullScreen},
    {.link = kTileRow,
     .widget = Widget::kSnapList,
     .box = {90, 105, 844, 508},
     .style = kTileRowLayout,
     .handler = OnTilesReordered},
    {.text = str::VendorNotice,
     .box = {90, 705, 844, 22},
     .style = style::kText<14, theme::kTextMuted>},
    {.text = str::StartPageTitle,
     .box = {90, 50, 844, 56},
     .style = style::kText<50, theme::kText>},
};

void BuildStartPage(StartPage& page) {
  page.tree = BuildPageTree(kStartPage);
  PageNode& row = NodeAt(*page.tree, kTileRow);
  for (const uint16_t number : page.layout_order)
    AppendItem(row, kTiles[number - kFirstTileNumber]);
  CreateNodeWidgets(*page.tree);
  row.widget->SetDisplayData(page.layout_order);
}

}  // namespace

void ShowStartPage() {
  StartPage& page = Page();
  // The nodes, which give the focus its order, are to follow the tiles.
  BuildStartPage(page);
  OpenForm().tree = page.tree.get();
  OpenForm().focus_item = nullptr;
  ShowPage(page.tree.get());
}

void RegisterStartPages() {
  RegisterStartPage(ShowStartPage);
  RegisterSaveParticipant({.store = SaveLayoutOrder});
}

}  // namespace setup

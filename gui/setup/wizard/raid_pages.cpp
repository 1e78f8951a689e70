#include "gui/setup/wizard/raid_pages.h"

#include "gui/setup/dialogs/dialog.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/pages/item_table.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/styles.h"
#include "platform/base/format.h"
#include "resources/strings/common.h"
#include "resources/strings/wizards.h"

namespace setup {
namespace {

using dialog::kAccept;
using dialog::kText;

enum Link : LinkId { kDisks = dialog::kFirstOwnLink, kVolumes };

constexpr uint16_t kCreatedImage = 2329;
constexpr uint16_t kDiskImage = 2348;

constexpr int kDiskColumns = 2;
constexpr int kDiskWidth = 250;
constexpr int kDiskHeight = 42;
constexpr int kDisksWidth = kDiskColumns * kDiskWidth;
constexpr int kDisksHeight = kRaidPortCount / kDiskColumns * kDiskHeight;

constexpr LayoutRow kBackdrop[] = {{PropBackColor, theme::kBackdrop}};
constexpr auto& kTitle = style::kText<28, theme::kText>;

constexpr ItemRow kRoot{.widget = Widget::kPage, .box = kFullScreen, .style = kBackdrop};
constexpr ItemRow kBand = dialog::Band(181, 419);

constexpr ItemRow ButtonRow(LinkId link, EFI_STRING_ID text, int x) {
  return {.link = link,
          .widget = Widget::kButton,
          .text = text,
          .box = {x, 552, 130, 35},
          .style = style::kButton};
}

// clang-format off
constexpr ItemRow kConfirmPage[] = {
    kRoot,
    kBand,
    {.text = str::Raid, .box = {192, 190, 640, 40}, .style = kTitle},
    {.link = kText, .box = {192, 238, 640, 160}, .style = style::kBodyText,
     .layout = style::kParagraph},
    dialog::Rule(192, 402, 640),
    {.link = kDisks, .widget = Widget::kPage, .box = {192, 414, kDisksWidth, kDisksHeight}},
    ButtonRow(kAccept, str::Yes, 564),
    ButtonRow(dialog::kCancel, str::Cancel, 702),
};

constexpr ItemRow kResultPage[] = {
    kRoot,
    kBand,
    {.widget = Widget::kImage, .image = kCreatedImage, .box = {666, 217, 120, 120}},
    {.text = str::Raid, .box = {256, 186, 400, 40}, .style = kTitle},
    {.text = str::RaidCreated, .box = {256, 228, 400, 44}, .style = style::kBodyText,
     .layout = style::kParagraph},
    {.link = kText, .box = {256, 274, 400, 64}, .style = style::kText<14, theme::kNotice>,
     .layout = style::kParagraph},
    dialog::Rule(256, 340, 530),
    {.text = str::RaidMembers, .box = {256, 342, 530, 24}, .style = style::kBodyText},
    {.link = kDisks, .widget = Widget::kPage, .box = {255, 366, kDisksWidth, kDisksHeight}},
    ButtonRow(kAccept, str::Yes, 656),
};

constexpr ItemRow kVolumePage[] = {
    kRoot,
    kBand,
    {.text = str::RaidVolumesText, .box = {112, 190, 800, 74}, .style = style::kBodyText,
     .layout = style::kParagraph},
    {.text = str::RaidVolumes, .box = {112, 266, 185, 24}, .style = style::kHeading},
    {.link = kVolumes, .widget = Widget::kPage, .box = {112, 294, 185, 250}},
    {.widget = Widget::kImage, .box = {314, 270, 1, 270}, .style = dialog::look::kRule},
    {.link = kText, .box = {334, 270, 578, 90}, .style = style::kText<14, theme::kNotice>,
     .layout = style::kParagraph},
    dialog::Rule(334, 364, 578),
    {.text = str::RaidMembers, .box = {334, 370, 578, 24}, .style = style::kBodyText},
    {.link = kDisks, .widget = Widget::kPage, .box = {334, 398, kDisksWidth, kDisksHeight}},
    ButtonRow(kAccept, str::Ok, 782),
};
// clang-format on

constexpr Box VolumeButtonAt(int position) { return {0, 41 * position, 185, 35}; }

bool AskOnce(EFI_STRING_ID warning, std::span<const RaidDisk> disks) {
  Dialog page{kConfirmPage};
  page.SetText(kText, warning);
  AppendDiskRows(page.Node(kDisks), disks);
  // Yes destroys the data on these disks, so no key press may answer it by accident.
  return page.RunUnfocused();
}

void FillRaidVolumeDetails(Dialog& page, const RaidVolume& volume) {
  page.SetText(kText, FormatString(GetLocalizedString(str::RaidVolumeDetails), volume.name,
                                   volume.level, volume.size, volume.status));
  PageNode& disks = page.Node(kDisks);
  disks.children.clear();
  AppendDiskRows(disks, volume.members);
  if (disks.widget) CreateNodeWidgets(disks);
  ApplyPendingUpdates(disks);
}

}  // namespace

void AppendDiskRows(PageNode& parent, std::span<const RaidDisk> disks) {
  int place = 0;
  for (const RaidDisk& disk : disks) {
    const int x = place % kDiskColumns * kDiskWidth;
    const int y = place++ / kDiskColumns * kDiskHeight;
    AppendItem(parent, {.widget = Widget::kImage, .image = kDiskImage, .box = {x, y + 3, 27, 30}});
    AppendItem(parent,
               {.box = {x + 34, y, kDiskWidth - 40, 36}, .style = style::kText<12, theme::kText>})
        .item.value = disk.description;
  }
}

bool ConfirmRaidCreation(std::span<const RaidDisk> disks) {
  return AskOnce(str::RaidFirstWarning, disks) && AskOnce(str::RaidSecondWarning, disks);
}

void ShowRaidResult(const RaidVolume& volume) {
  Dialog page{kResultPage};
  page.SetText(kText, FormatString(GetLocalizedString(str::RaidVolumeSummary), volume.name,
                                   volume.level, volume.size));
  AppendDiskRows(page.Node(kDisks), volume.members);
  page.Run(kAccept);
  ShowMessage(str::Raid, str::RaidRestartNotice);
}

void ShowRaidVolumeInfo() {
  Dialog page{kVolumePage};
  int position = 0;
  for (const size_t index : ListRaidVolumes()) {
    const RaidVolume volume = DescribeRaidVolume(index);
    if (position == 0) FillRaidVolumeDetails(page, volume);
    ItemRecord& button = AppendItem(page.Node(kVolumes), {.widget = Widget::kButton,
                                                          .box = VolumeButtonAt(position++),
                                                          .style = style::kButton})
                             .item;
    button.value = volume.name;
    button.on_activate = [&page, volume] { FillRaidVolumeDetails(page, volume); };
  }
  page.Run(kVolumes);
}

}  // namespace setup

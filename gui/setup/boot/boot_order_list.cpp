#include "gui/setup/boot/boot_order_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/boot/option_order.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/styles.h"
#include "gui/toolkit/widgets/button_base.h"
#include "platform/uefi/protocols/legacy_bios.h"

namespace setup {
namespace {

constexpr uint16_t kHardDiskIcon = 4410;
constexpr uint16_t kUsbIcon = 4411;
constexpr uint16_t kCdRomIcon = 4412;
constexpr uint16_t kFloppyIcon = 4413;
constexpr uint16_t kNetworkIcon = 4414;

// A boot over the network counts as "other" among the kinds, which share the disk's icon; it must
// not look like one.
bool BootsFromNetwork(const engine::BOOT_OPTION& option) {
  if (option.IsLegacy()) return option.LegacyDeviceType() == BBS_EMBED_NETWORK;
  return option.path.Contains(NodeKind::kMacAddress);
}

uint16_t IconOf(uint16_t number) {
  const engine::BOOT_OPTION* option = engine::FindBootOption(number);
  if (option && BootsFromNetwork(*option)) return kNetworkIcon;
  switch (GetBootOptionKind(number)) {
    case BootOptionKind::kFloppy: return kFloppyIcon;
    case BootOptionKind::kCdRom: return kCdRomIcon;
    case BootOptionKind::kUsb: return kUsbIcon;
    default: return kHardDiskIcon;
  }
}

BootOptionKind KindOfLegacyDevice(uint16_t type) {
  switch (type) {
    case BBS_FLOPPY: return BootOptionKind::kFloppy;
    case BBS_CDROM: return BootOptionKind::kCdRom;
    case BBS_USB: return BootOptionKind::kUsb;
    default: return BootOptionKind::kHardDisk;
  }
}

}  // namespace

BootOptionKind GetBootOptionKind(uint16_t number) {
  const engine::BOOT_OPTION* option = engine::FindBootOption(number);
  if (!option) return BootOptionKind::kHardDisk;
  if (option->IsLegacy()) return KindOfLegacyDevice(option->LegacyDeviceType());
  if (option->path.Contains(NodeKind::kCdRom)) return BootOptionKind::kCdRom;
  return option->path.Contains(NodeKind::kUsb) ? BootOptionKind::kUsb : BootOptionKind::kHardDisk;
}

void FillBootOrderList(PageNode& list, const OptionOrder& order,
                       std::span<const LayoutRow> layout) {
  list.children.clear();
  OptionOrder listed;
  for (const uint16_t number : order) {
    const engine::BOOT_OPTION* option = engine::FindBootOption(number);
    if (!option || option->IsHidden() || engine::IsListed(listed, number)) continue;
    PageNode& row =
        AppendItem(list, {.widget = Widget::kButton, .style = style::kButton, .layout = layout});
    row.SetProperty({PropIconPlacement, toolkit::IconPlacement::kLeft});
    row.SetProperty({PropTextAlign, TextAlign::kStart});
    row.SetProperty({PropTextId0, IconOf(number)});
    row.item.value = option->description;
    listed.push_back(number);
  }

  list.Raise(Pending::kRecreate);
  ApplyPendingUpdates(list);
  list.item.value = listed;
  list.widget->SetDisplayData(std::move(listed));
}

OptionOrder ReorderListedEntries(OptionOrder order, std::span<const uint16_t> listed) {
  OptionOrder sequence;
  std::vector<size_t> places;
  for (const uint16_t number : listed) {
    const auto place = std::find(order.begin(), order.end(), number);
    if (place == order.end() || engine::IsListed(sequence, number)) continue;
    sequence.push_back(number);
    places.push_back(place - order.begin());
  }
  std::sort(places.begin(), places.end());
  for (size_t i = 0; i < places.size(); ++i) order[places[i]] = sequence[i];
  return order;
}

}  // namespace setup

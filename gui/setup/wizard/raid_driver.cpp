#include "gui/setup/wizard/raid_driver.h"

#include <bitset>
#include <optional>

#include "forms/binding/hii_packages.h"
#include "forms/config/driver_call.h"
#include "forms/model/setup_model.h"
#include "forms/values/user_changes.h"
#include "forms/values/value_cache.h"
#include "forms/values/value_fields.h"
#include "gui/setup/input/launch.h"
#include "platform/base/format.h"
#include "platform/hii/strings.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/hii_config_access.h"

namespace setup {
namespace {

using Ports = std::bitset<kRaidPortCount>;
using Volumes = std::bitset<kRaidVolumeCount>;

// The driver's texts can be of any length; ours must fit their rows.
constexpr size_t kMaxTextLength = 40;

EFI_HII_CONFIG_ACCESS_PROTOCOL* FindRaidConfigAccess() {
  for (const EFI_HANDLE handle : LocateHandles<EFI_HII_CONFIG_ACCESS_PROTOCOL>()) {
    const std::optional<DevicePath> path = DevicePath::OfHandle(handle);
    if (!path || !path->StartsWith(NodeKind::kHardwareVendor)) continue;
    if (FromBytes<EFI_GUID>(path->Nodes().front().payload) == kRaidDriverNodeGuid) {
      return HandleProtocol<EFI_HII_CONFIG_ACCESS_PROTOCOL>(handle);
    }
  }
  return nullptr;
}

// One conversation with the driver, during which it may reach its store in the value cache.
class RaidDriver {
 public:
  bool IsPresent() const { return access_ != nullptr && store_; }

  RaidConfig Config() const {
    return IsPresent() ? FromBytes<RaidConfig>(forms::CopyCachedValue(*store_)) : RaidConfig{};
  }

  EFI_STATUS Ask(uint16_t question) {
    return Call(EFI_BROWSER_ACTION_CHANGING, question, EFI_IFR_TYPE_REF, 0);
  }

  // Changes a byte of the store as its question on the driver's form would.
  EFI_STATUS Set(uint16_t question, size_t offset, uint8_t value) {
    forms::NoteUserChangeOfField(*store_, offset, sizeof value);
    RETURN_IF_FAILED(forms::SetValueFieldQuiet(*store_, offset, BytesOf(value)));
    for (const auto action : {EFI_BROWSER_ACTION_CHANGING, EFI_BROWSER_ACTION_CHANGED}) {
      const EFI_STATUS status = Call(action, question, EFI_IFR_TYPE_NUM_SIZE_8, value);
      if (Failed(status) && status != EFI_UNSUPPORTED) return status;
    }
    return EFI_SUCCESS;
  }

  std::u16string Text(RaidString id) const {
    return strings_ ? GetLocalizedString(strings_, id).substr(0, kMaxTextLength) : u"";
  }

  std::optional<RaidDisk> DescribeDisk(RaidQuestion question, size_t port) {
    if (Failed(Ask(RaidQuestionOf(question, port))) || strings_ == nullptr) return std::nullopt;
    return RaidDisk{port,
                    FormatString(u"%s %s\n%s, %s", Text(kRaidDiskModel), Text(kRaidDiskSerial),
                                 Text(kRaidDiskSize), Text(kRaidDiskPortType))};
  }

 private:
  EFI_STATUS Call(EFI_BROWSER_ACTION action, uint16_t question, EFI_IFR_TYPE type, uint8_t byte) {
    if (!IsPresent()) return EFI_NOT_FOUND;
    EFI_IFR_TYPE_VALUE value{};
    value.u8 = byte;
    EFI_BROWSER_ACTION_REQUEST ignored = EFI_BROWSER_ACTION_REQUEST_NONE;
    return LendScreen(
        [&] { return access_->Callback(access_, action, question, type, &value, &ignored); });
  }

  EFI_HII_CONFIG_ACCESS_PROTOCOL* access_ = FindRaidConfigAccess();
  std::optional<uint32_t> store_ =
      forms::FindVariable(kRaidConfigStore.name, kRaidConfigStore.guid);
  EFI_HII_HANDLE strings_ = forms::FindHiiHandleByPackageGuid(0);
  forms::BrowserBusyScope busy_;
  forms::CallbackContextScope context_{{strings_, store_}};
};

// A port that is still selected from an earlier attempt would be wiped along with the others.
EFI_STATUS SelectRaidPorts(RaidDriver& driver, Ports ports) {
  if ((ports & ~Ports{driver.Config().joinable_ports}).any()) return EFI_NOT_READY;
  for (size_t port = 0; port < kRaidPortCount; ++port) {
    if (!ports[port] && driver.Config().port_selection[port] != kRaidPortSelected) continue;
    RETURN_IF_FAILED(driver.Set(RaidQuestionOf(kRaidSelectPort, port),
                                offsetof(RaidConfig, port_selection) + port,
                                ports[port] ? kRaidPortSelected : 0));
  }
  return EFI_SUCCESS;
}

EFI_STATUS PrepareVolume(RaidDriver& driver, RaidLevel level, Ports ports) {
  RETURN_IF_FAILED(driver.Ask(kRaidBeginVolume));
  if (level == RaidLevel::kRaid0) {
    RETURN_IF_FAILED(SelectRaidPorts(driver, ports));
    return driver.Set(kRaidSetStripSize, offsetof(RaidConfig, strip_kilobytes),
                      kRaidStripKilobytes);
  }
  RETURN_IF_FAILED(
      driver.Set(kRaidSetLevel, offsetof(RaidConfig, level), static_cast<uint8_t>(level)));
  return SelectRaidPorts(driver, ports);
}

}  // namespace

std::vector<RaidDisk> ListRaidDisks(RaidPortMode mode) {
  RaidDriver driver;
  const std::u16string_view port_type = mode == RaidPortMode::kSata ? u"SATA" : u"PCIe";
  const Ports ports{driver.Config().disk_ports};
  std::vector<RaidDisk> disks;
  for (size_t port = 0; port < kRaidPortCount; ++port) {
    if (!ports[port]) continue;
    auto disk = driver.DescribeDisk(kRaidDescribeDisk, port);
    if (disk && driver.Text(kRaidDiskPortType) == port_type) disks.push_back(std::move(*disk));
  }
  return disks;
}

std::vector<size_t> ListRaidVolumes() {
  const Volumes present{RaidDriver{}.Config().volumes};
  std::vector<size_t> volumes;
  for (size_t index = 0; index < kRaidVolumeCount; ++index) {
    if (present[index]) volumes.push_back(index);
  }
  return volumes;
}

RaidVolume DescribeRaidVolume(size_t index) {
  RaidDriver driver;
  if (Failed(driver.Ask(RaidQuestionOf(kRaidDescribeVolume, index)))) return {};
  RaidVolume volume{.name = driver.Text(kRaidVolumeName),
                    .level = driver.Text(kRaidVolumeLevel),
                    .size = driver.Text(kRaidVolumeSize),
                    .status = driver.Text(kRaidVolumeStatus),
                    .members = {}};
  const Ports members{driver.Config().member_ports};
  for (size_t port = 0; port < kRaidPortCount; ++port) {
    if (!members[port]) continue;
    if (auto disk = driver.DescribeDisk(kRaidDescribeMember, port)) {
      volume.members.push_back(std::move(*disk));
    }
  }
  return volume;
}

size_t FewestDisksFor(RaidLevel level) {
  switch (level) {
    case RaidLevel::kRaid5: return 3;
    case RaidLevel::kRaid10: return 4;
    default: return 2;
  }
}

std::vector<RaidDisk> PickRaidDisks(RaidLevel level, std::vector<RaidDisk> disks) {
  if (level != RaidLevel::kRaid0 && disks.size() > FewestDisksFor(level)) {
    disks.resize(FewestDisksFor(level));
  }
  return disks;
}

Result<size_t> CreateRaidVolume(RaidLevel level, std::span<const RaidDisk> disks) {
  if (disks.size() < FewestDisksFor(level)) return EFI_INVALID_PARAMETER;
  Ports ports;
  for (const RaidDisk& disk : disks) ports[disk.port] = true;

  RaidDriver driver;
  const Volumes before{driver.Config().volumes};
  RETURN_IF_FAILED(PrepareVolume(driver, level, ports));
  RETURN_IF_FAILED(driver.Ask(kRaidCreateVolume));
  const Volumes added = Volumes{driver.Config().volumes} & ~before;
  for (size_t index = 0; index < kRaidVolumeCount; ++index) {
    if (added[index]) return index;
  }
  return size_t{0};
}

}  // namespace setup

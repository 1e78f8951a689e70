/*
 * Answers the form browser's questions about the RAID controller. Callback sends a question to
 * OnChanging or OnChanged, which update the shared DriverState or the controller's stored volumes;
 * MakeStore then builds a new store from both, and the browser's copy is replaced with it. Texts
 * travel separately, as strings in the installed form package. A volume is made in steps:
 * kRaidBeginVolume clears the plan, the level and port questions fill it, and kRaidCreateVolume
 * hands it to AddVolume.
 */
#include "board/raid_driver/raid_driver.h"

#include <string>

#include "board/image.h"
#include "board/raid_driver/controller.h"
#include "board/raid_driver/forms.h"
#include "platform/base/format.h"
#include "platform/base/instance.h"
#include "platform/hii/browser_data.h"
#include "platform/hii/hii_protocols.h"
#include "platform/hii/language.h"
#include "platform/hii/strings.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/protocols/hii_config_access.h"
#include "platform/variables/setup_variable.h"

namespace board {
namespace raid {
namespace {

constexpr uint16_t kDeleteQuestions[kRaidVolumeCount] = {kDelete0Question, kDelete1Question,
                                                         kDelete2Question, kDelete3Question};

// Lives in an Instance because the installed protocols and the form package go on pointing to it
// after InstallRaidDriver has returned.
struct DriverState {
  DevicePath path = DevicePath{}.Append(NodeKind::kHardwareVendor, BytesOf(kRaidDriverNodeGuid));
  EFI_HII_CONFIG_ACCESS_PROTOCOL access{};
  EFI_HII_HANDLE forms = nullptr;
  // The volume being put together in the wizard; nothing of it is stored before kRaidCreateVolume.
  Volume planned;
  // The member bitmap of the volume that was described last, kept here so that the next MakeStore
  // can report it.
  uint8_t described_members = 0;
};

DriverState& State() { return Instance<DriverState>(); }

// Built from nothing each time, so the store cannot drift from the plan and the stored volumes.
RstHiiConfigStore MakeStore() {
  RstHiiConfigStore store{};
  RaidConfig config{};
  config.level = State().planned.level;
  config.joinable_ports = config.disk_ports = FreePorts();
  config.member_ports = State().described_members;
  for (size_t port = 0; port < kRaidPortCount; ++port) {
    // The shift binds tighter than the &, so this tests one bit: a plan of 0x05 marks ports 0 and
    // 2 as selected.
    if (State().planned.member_ports >> port & 1) config.port_selection[port] = kRaidPortSelected;
  }
  const VolumeTable volumes = ReadVolumes();
  for (size_t index = 0; index < volumes.size(); ++index) {
    store.has_volume[index] = volumes[index].Exists();
    // Gathers the flags into a bitmap: volumes in slots 0 and 2 give 5.
    config.volumes |= store.has_volume[index] << index;
  }
  CopyBytes(store.wizard, BytesOf(config));
  return store;
}

// Overwrites the string in the package, so there is one set of answers, and each description
// replaces the one before. It needs the handle that NewPackageList has filled in.
void SetAnswer(RaidString id, std::u16string_view text) {
  SetLanguageString(State().forms, id, kDefaultLanguage, text);
}

std::u16string_view NameOfLevel(RaidLevel level) {
  switch (level) {
    case RaidLevel::kRaid0: return u"RAID 0 (Stripe)";
    case RaidLevel::kRaid1: return u"RAID 1 (Mirror)";
    case RaidLevel::kRaid5: return u"RAID 5 (Parity)";
    default: return u"RAID 10 (Striped Mirrors)";
  }
}

EFI_STATUS DescribeVolume(size_t index) {
  const Volume volume = ReadVolumes()[index];
  if (!volume.Exists()) return EFI_NOT_FOUND;
  // Slots count from 0 but names from 1, so slot 0 is shown as "Volume1".
  SetAnswer(kRaidVolumeName, FormatString(u"Volume%d", index + 1));
  SetAnswer(kRaidVolumeLevel, NameOfLevel(volume.level));
  SetAnswer(kRaidVolumeSize, FormatString(u"%dGB", volume.Gigabytes()));
  SetAnswer(kRaidVolumeStatus, u"Normal");
  State().described_members = volume.member_ports;
  return EFI_SUCCESS;
}

EFI_STATUS DescribeDisk(size_t port) {
  const std::optional<Disk>& disk = DiskOnPort(port);
  if (!disk) return EFI_NOT_FOUND;
  SetAnswer(kRaidDiskModel, disk->model);
  SetAnswer(kRaidDiskSerial, disk->serial);
  SetAnswer(kRaidDiskSize, FormatString(u"%dGB", disk->gigabytes));
  SetAnswer(kRaidDiskPortType, disk->port_type);
  return EFI_SUCCESS;
}

EFI_STATUS OnChanging(uint16_t question) {
  if (question == kRaidBeginVolume) {
    State().planned = {};
    return EFI_SUCCESS;
  }
  // The exchange empties the plan before AddVolume judges it, so a refused volume has to be
  // selected again from the start.
  if (question == kRaidCreateVolume) return AddVolume(std::exchange(State().planned, {}));
  // The question's number carries the index. It is found by trying each index in turn, here and in
  // the loops below.
  for (size_t index = 0; index < kRaidVolumeCount; ++index) {
    if (question == RaidQuestionOf(kRaidDescribeVolume, index)) return DescribeVolume(index);
  }
  for (size_t port = 0; port < kRaidPortCount; ++port) {
    if (question == RaidQuestionOf(kRaidDescribeDisk, port) ||
        question == RaidQuestionOf(kRaidDescribeMember, port)) {
      return DescribeDisk(port);
    }
  }
  return EFI_UNSUPPORTED;
}

EFI_STATUS OnChanged(uint16_t question, uint8_t value) {
  Volume& planned = State().planned;
  if (question == kRaidSetLevel) {
    planned.level = static_cast<RaidLevel>(value);
    return EFI_SUCCESS;
  }
  for (size_t port = 0; port < kRaidPortCount; ++port) {
    if (question != RaidQuestionOf(kRaidSelectPort, port)) continue;
    // Clearing the bit first lets one pair of lines both select and deselect. From 0x03,
    // deselecting port 1 gives 0x01, while selecting port 2 gives 0x07.
    planned.member_ports &= ~(1 << port);
    planned.member_ports |= (value == kRaidPortSelected) << port;
    return EFI_SUCCESS;
  }
  for (size_t index = 0; index < kRaidVolumeCount; ++index) {
    if (question == kDeleteQuestions[index]) return DeleteVolume(index);
  }
  return EFI_UNSUPPORTED;
}

// A failed or unsupported question returns before the store is sent, so the browser's copy stays
// as it was.
EFI_STATUS EFIAPI Callback(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/, EFI_BROWSER_ACTION action,
                           uint16_t question, uint8_t /*type*/, EFI_IFR_TYPE_VALUE* value,
                           EFI_BROWSER_ACTION_REQUEST* /*request*/) {
  if (value == nullptr) return EFI_INVALID_PARAMETER;
  switch (action) {
    case EFI_BROWSER_ACTION_CHANGING: RETURN_IF_FAILED(OnChanging(question)); break;
    case EFI_BROWSER_ACTION_CHANGED: RETURN_IF_FAILED(OnChanged(question, value->u8)); break;
    default: return EFI_UNSUPPORTED;
  }
  // Sent after every question that succeeded, even one that only describes, because the answer may
  // have changed described_members or the volumes.
  return SetBrowserData(BytesOf(MakeStore()), &RstHiiConfigStore::kGuid, RstHiiConfigStore::kName);
}

EFI_STATUS EFIAPI ExtractConfig(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/, const char16_t* request,
                                const char16_t** progress, char16_t** results) {
  if (request == nullptr) return EFI_NOT_FOUND;
  const RstHiiConfigStore store = MakeStore();
  // The configuration string is newly allocated by BlockToConfig, so the store may be a local.
  return HiiConfigRouting()->BlockToConfig(HiiConfigRouting(), request, BytesOf(store).data(),
                                           sizeof store, results, progress);
}

// The store only reports; every change has been made by the time that it is saved.
EFI_STATUS EFIAPI RouteConfig(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/,
                              const char16_t* configuration, const char16_t** progress) {
  if (configuration == nullptr || progress == nullptr) return EFI_INVALID_PARAMETER;
  *progress = configuration + std::u16string_view{configuration}.size();
  // Progress at the terminating null tells the caller that the whole string was accepted.
  return EFI_SUCCESS;
}

}  // namespace
}  // namespace raid

// The order matters. The HII protocols must be located before the database is used, and the config
// access and the device path must be on the handle before the forms are registered with it,
// because the browser finds the callback through that handle.
EFI_STATUS InstallRaidDriver() {
  if (ReadSetupVariable().ValueOr({}).sata_mode != kSataModeRaid) return EFI_SUCCESS;
  RETURN_IF_FAILED(LocateHiiProtocols());
  raid::DriverState& state = raid::State();
  state.access = {raid::ExtractConfig, raid::RouteConfig, raid::Callback};
  // Null makes the first installation create a handle, which the device path and the forms then
  // share.
  EFI_HANDLE handle = nullptr;
  RETURN_IF_FAILED(BootServices().InstallProtocolInterface(&handle, &state.access.kGuid,
                                                           EFI_NATIVE_INTERFACE, &state.access));
  RETURN_IF_FAILED(Publish(*state.path.Get(), handle));
  const auto* const packages =
      reinterpret_cast<const EFI_HII_PACKAGE_LIST_HEADER*>(raid::PackageList().data());
  return HiiDatabase()->NewPackageList(HiiDatabase(), packages, handle, &state.forms);
}

}  // namespace board

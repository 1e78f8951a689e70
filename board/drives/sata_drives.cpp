/*
 * Models the board's SATA drives and publishes them for the rest of the firmware. SataController
 * builds the drives from kModels and then the interface objects that refer to them;
 * InstallSataDrives() freezes the drives that call for it, installs the protocols of each drive,
 * and lastly adds the device list and an arrival marker. The security protocol and the ATA
 * commands work on the same AtaSecurity object, so a lock, a freeze or a used-up try in one shows
 * in the other.
 */
#include "board/drives/sata_drives.h"

#include <memory>
#include <vector>

#include "board/drives/ata_commands.h"
#include "board/image.h"
#include "platform/base/byte_writer.h"
#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "platform/storage/ata_commands.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/protocols/disk_info.h"
#include "platform/variables/boot_flow_variables.h"

namespace board {
namespace {

// The port also names the password variable, as in DrivePasswords4, and fills the device path and
// the IDE channel, so it has to be unique.
constexpr SataDriveModel kModels[] = {
    {2, u"ST1000", 1'953'525'168, 7200},
    {3, u"TAVO SSD 480", 937'703'088, ATA_IDENTIFY_DATA::kSolidState},
    {4, u"TAVO SSD 240", 468'862'128, ATA_IDENTIFY_DATA::kSolidState,
     SecurityFeature::kFrozenAtStart},
    {5, u"TAVO Flash Module 64", 125'045'424, ATA_IDENTIFY_DATA::kSolidState,
     SecurityFeature::kAbsent},
};

using ata::kPasswordSize;

// The chipset's controller, behind the bridge at 0:1.3.
DevicePath PathOfController() {
  constexpr uint32_t kPciRootBridgeId = 0x0A0341D0;
  // The node stores the function before the device, so pci(1, 3) gives the bytes 3, 1.
  const auto pci = [](uint8_t device, uint8_t function) { return Bytes{function, device}; };
  return DevicePath{}
      .Append(NodeKind::kAcpi, ByteWriter{}.U32(kPciRootBridgeId).U32(0).View())
      .Append(NodeKind::kPci, pci(1, 3))
      .Append(NodeKind::kPci, pci(0, 1));
}

DevicePath PathOfPort(uint32_t port) {
  constexpr uint16_t kNoPortMultiplier = 0xFFFF;
  return PathOfController().Append(NodeKind::kSata,
                                   ByteWriter{}.U16(port).U16(kNoPortMultiplier).U16(0).View());
}

// The callbacks receive the protocol base and cast it back to this class, so they work only on
// objects built as this class.
class SecurityInterface : public DRIVE_SECURITY_PROTOCOL {
 public:
  explicit SecurityInterface(SataDrive& drive)
      : DRIVE_SECURITY_PROTOCOL{.GetSecurityStatus = OnGetStatus,
                                .SetPassword = OnSetPassword,
                                .Unlock = OnUnlock,
                                .DisablePassword = OnDisablePassword,
                                .FreezeLock = OnFreezeLock,
                                .GetFeatureWord = OnGetFeatures,
                                .device_type = SecurityDeviceType::kByChannel},
        security_{drive.security} {
    CopyText(model, drive.model.name);
  }

 private:
  static AtaSecurity& Of(Self* self) { return static_cast<SecurityInterface*>(self)->security_; }

  static EFI_STATUS EFIAPI OnGetStatus(Self* self, uint16_t* status) {
    *status = Of(self).Status();
    return EFI_SUCCESS;
  }
  static EFI_STATUS EFIAPI OnGetFeatures(Self* self, uint32_t* features) {
    *features = Of(self).Features();
    return EFI_SUCCESS;
  }
  static EFI_STATUS EFIAPI OnSetPassword(Self* self, DrivePasswordType type, const char* password,
                                         uint16_t) {
    // The length argument is ignored; kPasswordSize bytes are read, so a shorter password must
    // come padded to that size.
    return Of(self).SetPassword(type, BytesAt(password, kPasswordSize));
  }
  static EFI_STATUS EFIAPI OnUnlock(Self* self, DrivePasswordType type, const char* password) {
    return Of(self).Unlock(type, BytesAt(password, kPasswordSize));
  }
  static EFI_STATUS EFIAPI OnDisablePassword(Self* self, DrivePasswordType type,
                                             const char* password) {
    return Of(self).DisablePassword(type, BytesAt(password, kPasswordSize));
  }
  static EFI_STATUS EFIAPI OnFreezeLock(Self* self) { return Of(self).FreezeLock(); }

  AtaSecurity& security_;
};

class DiskInfoInterface : public EFI_DISK_INFO_PROTOCOL {
 public:
  explicit DiskInfoInterface(const SataDriveModel& model)
      : EFI_DISK_INFO_PROTOCOL{.Interface = EFI_DISK_INFO_AHCI_INTERFACE_GUID,
                               .Inquiry = NoRecord<void*, uint32_t*>,
                               .Identify = OnIdentify,
                               .SenseData = NoRecord<void*, uint32_t*, uint8_t*>,
                               .WhichIde = OnWhichIde},
        model_{model} {}

 private:
  // One template covers both absent records: the explicit arguments give it the signature that
  // each protocol field needs.
  template <typename... Arguments>
  static EFI_STATUS EFIAPI NoRecord(EFI_DISK_INFO_PROTOCOL*, Arguments...) {
    return EFI_NOT_FOUND;
  }
  static EFI_STATUS EFIAPI OnIdentify(EFI_DISK_INFO_PROTOCOL* self, void* data, uint32_t* size) {
    const ATA_IDENTIFY_DATA identity = static_cast<DiskInfoInterface*>(self)->model_.Identify();
    // The needed size is written back in either case. A caller that passes 0 gets
    // EFI_BUFFER_TOO_SMALL with data untouched, and can come again with the size it was given.
    if (std::exchange(*size, sizeof identity) < sizeof identity) return EFI_BUFFER_TOO_SMALL;
    std::memcpy(data, &identity, sizeof identity);
    return EFI_SUCCESS;
  }
  static EFI_STATUS EFIAPI OnWhichIde(EFI_DISK_INFO_PROTOCOL* self, uint32_t* channel,
                                      uint32_t* device) {
    *channel = static_cast<DiskInfoInterface*>(self)->model_.port;
    *device = 0;
    return EFI_SUCCESS;
  }

  const SataDriveModel& model_;
};

struct DriveInterfaces {
  DevicePath path;
  DiskInfoInterface disk_info;
  SecurityInterface security;
};

struct SataController {
  SataController() {
    for (const SataDriveModel& model : kModels) drives.push_back({model, AtaSecurity{model.port}});
    // A second loop, because the interfaces keep references into drives, and push_back() could
    // still move its elements during the first.
    for (SataDrive& drive : drives) {
      interfaces.push_back(
          {PathOfPort(drive.model.port), DiskInfoInterface{drive.model}, SecurityInterface{drive}});
    }
  }

  std::vector<SataDrive> drives;
  std::vector<DriveInterfaces> interfaces;
  DevicePath path = PathOfController();
};

void FreezeAtStart(std::span<SataDrive> drives) {
  // A non-zero variable leaves the drives unfrozen for this start, since a frozen drive refuses
  // the erase.
  if (ReadVariable<uint8_t>(kSecureEraseVariable).ValueOr(0) != 0) return;
  for (SataDrive& drive : drives) {
    if (drive.model.security == SecurityFeature::kFrozenAtStart) drive.security.FreezeLock();
  }
}

}  // namespace

ATA_IDENTIFY_DATA SataDriveModel::Identify() const {
  ATA_IDENTIFY_DATA identity{.command_sets = ATA_IDENTIFY_DATA::kLba48,
                             .sectors_48 = sectors,
                             .rotation_rate = rotation_rate};
  identity.SetModel(ToAscii(name));
  return identity;
}

std::span<SataDrive> SataDrives() { return Instance<SataController>().drives; }

EFI_STATUS InstallSataDrives() {
  // The binding goes by position, so the names must follow the order of the members in
  // SataController.
  auto& [drives, interfaces, path] = Instance<SataController>();
  FreezeAtStart(drives);
  for (size_t i = 0; i < drives.size(); ++i) {
    // A reference, so that the handle from the first install is kept in the drive and receives the
    // other protocols.
    EFI_HANDLE& handle = drives[i].handle;
    RETURN_IF_FAILED(BootServices().InstallProtocolInterface(
        &handle, &EFI_DISK_INFO_PROTOCOL::kGuid, EFI_NATIVE_INTERFACE, &interfaces[i].disk_info));
    RETURN_IF_FAILED(Publish(*interfaces[i].path.Get(), handle));
    // Such a drive still has its disk information and path, but offers no security protocol.
    if (drives[i].model.security == SecurityFeature::kAbsent) continue;
    RETURN_IF_FAILED(Publish(interfaces[i].security, handle));
  }
  RETURN_IF_FAILED(PublishDeviceList(drives, path));
  // Published last, so whoever waits for this marker finds the drives complete.
  return Publish(kDrivesArrivedGuid, nullptr);
}

}  // namespace board

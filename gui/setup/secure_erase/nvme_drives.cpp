#include "gui/setup/secure_erase/nvme_drives.h"

#include "platform/base/text.h"
#include "platform/protocols/nvme_controller.h"
#include "platform/storage/nvme.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/pci_io.h"

namespace setup {
namespace {

enum class EraseSupport : uint8_t { kNone, kUserData, kUserDataAndCryptographic };

struct PciIds {
  uint16_t vendor = 0;
  uint16_t device = 0;

  bool operator==(const PciIds&) const = default;
};

constexpr uint32_t kIdsRegister = 0;
constexpr uint32_t kSubsystemIdsRegister = 44;

// These get only the plain erase, whatever they announce.
constexpr PciIds kPlainEraseController{0x8086, 0x2522};
constexpr PciIds kPlainEraseSubsystems[] = {{0x8086, 0x3806}, {0x8086, 0x3807}};

PciIds ReadIds(EFI_HANDLE controller, uint32_t offset) {
  PciIds ids;
  auto* pci = HandleProtocol<EFI_PCI_IO_PROTOCOL>(controller);
  return pci && !Failed(pci->Pci.Read(pci, EfiPciIoWidthUint16, offset, 2, &ids)) ? ids : PciIds{};
}

EraseSupport GetNvmeEraseSupport(EFI_HANDLE controller, const nvme::ControllerData& data) {
  using Data = nvme::ControllerData;
  if ((data.optional_commands & Data::kFormatSupported) == 0) return EraseSupport::kNone;
  if (ReadIds(controller, kIdsRegister) == kPlainEraseController) {
    for (const PciIds& subsystem : kPlainEraseSubsystems) {
      if (ReadIds(controller, kSubsystemIdsRegister) == subsystem) return EraseSupport::kUserData;
    }
  }
  return (data.format_attributes & Data::kCryptographicErase) != 0
             ? EraseSupport::kUserDataAndCryptographic
             : EraseSupport::kUserData;
}

class NvmeDrive : public ERASE_DRIVE {
 public:
  NvmeDrive(nvme::PassThru& controller, uint32_t namespace_id, const nvme::NamespaceData& data,
            EraseSupport support)
      : controller_{controller}, namespace_id_{namespace_id}, data_{data}, support_{support} {
    port_label = u"M2: ";
    status = support == EraseSupport::kNone ? DriveStatus::kNotSupported : DriveStatus::kReady;
    capacity = data.Capacity();
  }

  EraseResult Erase() override {
    const bool erased =
        support_ != EraseSupport::kNone && Format(nvme::SecureErase::kUserData) &&
        (support_ == EraseSupport::kUserData || Format(nvme::SecureErase::kCryptographic));
    return erased ? EraseResult::kSuccess : EraseResult::kNotSupported;
  }

 private:
  bool Format(nvme::SecureErase erase) {
    return !Failed(nvme::Format(controller_, namespace_id_, data_, erase));
  }

  nvme::PassThru& controller_;
  uint32_t namespace_id_;
  nvme::NamespaceData data_;
  EraseSupport support_;
};

void AppendNamespaces(EraseDriveList& drives, EFI_HANDLE handle, nvme::PassThru& controller) {
  uint32_t id = nvme::PassThru::kBeforeFirstNamespace;
  // The ids must rise, so that a faulty driver cannot lead the walk in a circle.
  for (uint32_t last = 0; !Failed(controller.GetNextNamespace(&controller, &id)) && id > last;
       last = id) {
    const auto space = nvme::IdentifyNamespace(controller, id);
    if (!space) return;
    if (space->capacity_in_blocks == 0) continue;

    // Some controllers want no namespace named when they are asked about themselves.
    auto identity = nvme::IdentifyController(controller, id);
    if (!identity) identity = nvme::IdentifyController(controller, 0);
    if (!identity) return;

    drives.push_back(std::make_unique<NvmeDrive>(controller, id, *space,
                                                 GetNvmeEraseSupport(handle, *identity)));
    drives.back()->model = ToUcs2(Trim(AsciiFromBytes(identity->model)));
  }
}

}  // namespace

void AppendNvmeDrives(EraseDriveList& drives) {
  for (const EFI_HANDLE handle : LocateHandles<NVME_CONTROLLER_PROTOCOL>()) {
    if (auto* controller = HandleProtocol<nvme::PassThru>(handle)) {
      AppendNamespaces(drives, handle, *controller);
    }
  }
}

}  // namespace setup

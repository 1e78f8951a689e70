#include <gtest/gtest.h>

#include "engine/boot/option_records.h"
#include "engine/hooks/drive_names.h"
#include "engine/hooks/hook_table.h"
#include "engine/hooks/page_arrangement.h"
#include "forms/model/setup_model.h"
#include "platform/protocols/sata_device_list.h"
#include "platform/uefi/protocols/component_name.h"
#include "platform/uefi/protocols/disk_info.h"
#include "platform/uefi/protocols/pci_io.h"
#include "tests/fake/core/paths.h"
#include "tests/fake/storage/volume.h"
#include "tests/support/driver_machine.h"
#include "tests/support/printers.h"

namespace engine {
namespace {

constexpr EFI_GUID kPartition{.data1 = 1};

struct Drive {
  uint8_t pci_device;
  uint8_t pci_function;
  uint32_t pci_identifier;
  NodeKind bus;
  uint32_t channel;
  bool has_file_system = true;
};

// A disk with one partition, behind a controller whose driver knows the disk's model.
class DriveRig {
 public:
  explicit DriveRig(const Drive& drive) {
    drive_ = drive;
    DevicePath path = fake::PciPath(drive.pci_device, drive.pci_function);
    const EFI_HANDLE controller = machine_.handles().InstallDevicePath(path);
    machine_.handles().Install(&pci_, controller);
    path.Append(drive.bus, Bytes(6));
    const EFI_HANDLE disk = machine_.Add<fake::Disk>(path).handle();
    machine_.handles().Install(&info_, disk);

    void* opened = nullptr;
    BootServices().OpenProtocol(controller, &EFI_PCI_IO_PROTOCOL::kGuid, &opened,
                                machine_.handles().Install(&names_), disk,
                                EFI_OPEN_PROTOCOL_BY_CHILD_CONTROLLER);
    const DevicePath partition = fake::PartitionPath(path, 1, kPartition);
    if (drive.has_file_system) {
      machine_.Add<fake::Volume>(partition);
    } else {
      machine_.Add<fake::Disk>(partition);
    }
    machine_.LoadDriver();
  }

 private:
  static EFI_STATUS EFIAPI ReadConfig(EFI_PCI_IO_PROTOCOL*, EFI_PCI_IO_PROTOCOL_WIDTH, uint32_t,
                                      size_t, void* buffer) {
    std::memcpy(buffer, &drive_.pci_identifier, sizeof drive_.pci_identifier);
    return EFI_SUCCESS;
  }
  static EFI_STATUS EFIAPI WhichIde(EFI_DISK_INFO_PROTOCOL*, uint32_t* channel, uint32_t* device) {
    *channel = drive_.channel;
    *device = 0;
    return EFI_SUCCESS;
  }
  static EFI_STATUS EFIAPI Name(EFI_COMPONENT_NAME2_PROTOCOL*, EFI_HANDLE, EFI_HANDLE, const char*,
                                const char16_t** name) {
    *name = u"Model X   ";
    return EFI_SUCCESS;
  }

  static inline Drive drive_;
  EFI_PCI_IO_PROTOCOL pci_{.Pci = {.Read = ReadConfig}};
  EFI_DISK_INFO_PROTOCOL info_{.WhichIde = WhichIde};
  EFI_COMPONENT_NAME2_PROTOCOL names_{.GetControllerName = Name};
  fake::DriverMachine machine_;
};

TEST(BoardHooks, PartitionOptionsAreNamedAfterPortAndModel) {
  using enum NodeKind;
  const std::pair<Drive, std::u16string> cases[] = {
      {{0, 1, 0x43B71022, kSata, 0}, u"OS (SATA6G_1: Model X)"},
      {{0, 1, 0x29228086, kSata, 0}, u"OS (Model X)"},
      {{0, 2, 0x79011022, kSata, 3}, u"OS (M.2: Model X)"},
      {{0x11, 0, 0, kSata, 2}, u"OS (SATA6G_3: Model X)"},
      {{0x11, 0, 0, kNvme, 2}, u"OS (Model X)"},
      {{0x1F, 5, 0, kAtapi, 1}, u"OS (SATA6G_6: Model X)"},
      {{0x11, 0, 0, kSata, 2, false}, u"OS (Drive not present)"},
  };
  for (const auto& [drive, name] : cases) {
    const DriveRig rig{drive};
    BOOT_OPTION& option = BootOptions().records.emplace_back();
    option.description = u"OS";
    option.path = fake::PartitionPath({}, 1, kPartition);
    DecorateBootOptionNames();
    EXPECT_EQ(option.description, name);
  }
}

struct RecordingDrive : SATA_DEVICE_RECORD {
  static EFI_STATUS EFIAPI Receive(SATA_DEVICE_RECORD* device, ATA_COMMAND_BLOCK* command) {
    static_cast<RecordingDrive*>(device)->received = ToVector(BytesOf(*command));
    return EFI_SUCCESS;
  }

  Bytes received;
};

TEST(BoardHooks, BeforeAResetTheCmosFlagAndTheEligibleDrivesAreCleared) {
  RecordingDrive eligible{{nullptr, true}};
  RecordingDrive other{{&eligible, false}};
  SATA_DEVICE_LIST_PROTOCOL list{&other, RecordingDrive::Receive};
  fake::Machine machine;
  machine.handles().Install(&list);
  machine.chipset().cmos(0x84) = 0xFF;

  RunHook(HOOK_BEFORE_RESET);
  Bytes set_features(49);
  set_features[12] = 0x90;
  set_features[14] = 6;
  set_features[23] = 0xEF;
  EXPECT_EQ(eligible.received, set_features);
  EXPECT_TRUE(other.received.empty());
  EXPECT_EQ(machine.chipset().cmos(0x84), 0xFD);
}

TEST(BoardHooks, PagesAreArrangedByFormsetAndForm) {
  fake::DriverMachine machine;
  machine.LoadDriver();
  const uint16_t own = forms::FindOrAddFormsetKey({"7B59104A-C00D-4158-87FF-F04D6396A915"_guid});
  const uint16_t foreign = forms::FindOrAddFormsetKey({{.data1 = 1}});
  const auto add = [](uint16_t key, uint16_t form) -> forms::SETUP_PAGE& {
    return forms::PageList()[forms::AppendPage(
        {.formset_key = key, .form_id = form, .parent_id = 1, .flags = {.dynamic = true}})];
  };
  const auto& menu = add(own, 10009);
  const auto& unlisted = add(own, 10019);
  const auto& namesake = add(foreign, 10009);

  ArrangeSetupPages();
  EXPECT_EQ(menu.parent_id, forms::kRootPage);
  EXPECT_TRUE(unlisted.flags.not_listed && !unlisted.flags.dynamic);
  EXPECT_EQ(namesake.parent_id, 1);
}

}  // namespace
}  // namespace engine

#include <gmock/gmock.h>

#include <cstring>
#include <optional>
#include <vector>

#include "board/drives/sata_drives.h"
#include "board/image.h"
#include "gui/setup/secure_erase/nvme_drives.h"
#include "gui/setup/secure_erase/sata_drives.h"
#include "platform/protocols/nvme_controller.h"
#include "platform/protocols/sata_device_list.h"
#include "platform/storage/ata_commands.h"
#include "platform/storage/ata_identify.h"
#include "platform/storage/nvme.h"
#include "platform/uefi/protocol.h"
#include "tests/fake/machine.h"
#include "tests/support/printers.h"

namespace setup {
namespace {

using testing::ElementsAre;

// Stands between the tool and the board's drives, and lets one command go wrong.
struct FaultyCable {
  struct Fault {
    uint8_t command;
    EFI_STATUS status;
    int spared = 0;  // How many of them get through first.
  };

  static std::optional<EFI_STATUS> Intercept(const ATA_COMMAND_BLOCK& block) {
    Fault& fault = Instance<FaultyCable>().fault;
    if (block.command == fault.command && fault.spared-- == 0) return fault.status;
    return std::nullopt;
  }
  static EFI_STATUS EFIAPI Send(SATA_DEVICE_RECORD* device, ATA_COMMAND_BLOCK* block) {
    const auto status = Intercept(*block);
    return status ? *status : Instance<FaultyCable>().real.SendCommand(device, block);
  }
  static EFI_STATUS EFIAPI SendData(SATA_DEVICE_RECORD* device, ATA_COMMAND_BLOCK* block,
                                    AtaDirection direction) {
    const auto status = Intercept(*block);
    return status ? *status
                  : Instance<FaultyCable>().real.SendDataCommand(device, block, direction);
  }

  FaultyCable() {
    auto* installed = LocateProtocol<SATA_DEVICE_LIST_PROTOCOL>();
    real = std::exchange(*installed, {installed->first_device, Send, SendData});
  }

  SATA_DEVICE_LIST_PROTOCOL real{};
  Fault fault{};
};

class SataEraseTest : public testing::Test {
 protected:
  SataEraseTest() {
    EXPECT_EQ(board::InstallSataDrives(), EFI_SUCCESS);
    AppendSataDrives(drives_);
  }

  fake::Machine machine_;
  EraseDriveList drives_;
  board::SataDrive& ssd_ = board::SataDrives()[1];
};

TEST_F(SataEraseTest, NoFailureLeavesThePasswordSet) {
  const std::pair<FaultyCable::Fault, EraseResult> cases[] = {
      {{ata::kIdentifyDevice, EFI_TIMEOUT}, EraseResult::kIdentifyFailed},
      {{ata::kSecuritySetPassword, EFI_DEVICE_ERROR}, EraseResult::kPasswordNotSet},
      {{ata::kSecuritySetPassword, EFI_SUCCESS}, EraseResult::kPasswordNotSet},
      {{ata::kIdentifyDevice, EFI_TIMEOUT, 1}, EraseResult::kIdentifyFailed},
      {{ata::kSecurityErasePrepare, EFI_DEVICE_ERROR}, EraseResult::kPrepareFailed},
      {{ata::kSecurityEraseUnit, EFI_TIMEOUT}, EraseResult::kEraseFailed},
      {{ata::kSecurityEraseUnit, EFI_DEVICE_ERROR}, EraseResult::kNotSupported},
  };
  for (const auto& [fault, result] : cases) {
    SCOPED_TRACE(int{fault.command});
    Instance<FaultyCable>().fault = fault;
    EXPECT_EQ(drives_.at(0)->Erase(), result);
    EXPECT_EQ(ssd_.security.Status(), kDriveSecuritySupported);
    EXPECT_FALSE(ssd_.erased);
  }
}

TEST_F(SataEraseTest, TheUsersOwnPasswordIsNotReplaced) {
  const Bytes password(ata::kPasswordSize, 'x');
  ASSERT_EQ(ssd_.security.SetPassword(DrivePasswordType::kUser, password), EFI_SUCCESS);
  EXPECT_EQ(drives_.at(0)->Erase(), EraseResult::kNotSupported);
  EXPECT_FALSE(ssd_.erased);
  EXPECT_EQ(ssd_.security.Unlock(DrivePasswordType::kUser, password), EFI_SUCCESS);
}

// Namespace 1 is inactive; namespace 2 has an uncommon format.
struct FakeNvme : nvme::PassThru {
  FakeNvme() : nvme::PassThru{nullptr, OnCommand, OnNextNamespace, nullptr, nullptr} {
    std::memcpy(identity.model, "Fast Drive   ", 13);
    identity.optional_commands = nvme::ControllerData::kFormatSupported;
    identity.format_attributes = nvme::ControllerData::kCryptographicErase;
    space.capacity_in_blocks = 1000;
    space.format_in_use = 0b01'1'0011;
    space.protection_in_use = 0b1'010;
    space.formats[19].log2_block_size = 12;
  }

  static EFI_STATUS EFIAPI OnNextNamespace(Self* /*self*/, uint32_t* id) {
    *id = *id == 1 ? 2 : 1;  // And round again, as no driver should.
    return EFI_SUCCESS;
  }

  static EFI_STATUS EFIAPI OnCommand(Self* self, uint32_t id,
                                     EFI_NVM_EXPRESS_PASS_THRU_COMMAND_PACKET* packet, EFI_EVENT) {
    auto& drive = *static_cast<FakeNvme*>(self);
    if (packet->NvmeCmd->Opcode == nvme::kFormatNvm) {
      drive.formats.emplace_back(id, packet->NvmeCmd->Cdw10);
      return drive.format_status;
    }
    if (packet->NvmeCmd->Cdw10 == nvme::kIdentifyController) {
      if (id != 0) return EFI_DEVICE_ERROR;
      std::memcpy(packet->TransferBuffer, &drive.identity, sizeof(drive.identity));
    } else if (id == 2) {
      std::memcpy(packet->TransferBuffer, &drive.space, sizeof(drive.space));
    }
    return EFI_SUCCESS;
  }

  nvme::ControllerData identity{};
  nvme::NamespaceData space{};
  EFI_STATUS format_status = EFI_SUCCESS;
  std::vector<std::pair<uint32_t, uint32_t>> formats;
};

TEST(AtaIdentifyTest, CapacityCountsLogicalSectorsOfEitherAddressing) {
  constexpr uint16_t kLarge = ATA_IDENTIFY_DATA::kLargeLogicalSectors;
  constexpr uint16_t kLba48 = ATA_IDENTIFY_DATA::kLba48;
  const struct {
    uint16_t command_sets;
    uint16_t sector_size_flags;
    uint64_t capacity;
  } kCases[] = {
      {0, 0, 1000 * 512},
      {0, kLarge, 1000 * 4096},
      {kLba48, 0, 3000 * 512},
      {kLba48, kLarge, 3000 * 4096},
      {kLba48, kLarge | 0x8000, 3000 * 512},  // Not valid sector-size information.
  };
  for (const auto& each : kCases) {
    ATA_IDENTIFY_DATA identity{};
    identity.command_sets = each.command_sets;
    identity.sector_size_flags = each.sector_size_flags;
    identity.sectors = 1000;
    identity.sectors_48 = 3000;
    identity.words_per_sector = 2048;
    EXPECT_EQ(identity.CapacityInBytes(), each.capacity)
        << each.command_sets << each.sector_size_flags;
  }
  ATA_IDENTIFY_DATA garbled{};
  garbled.command_sets = kLba48;
  garbled.sector_size_flags = kLarge;
  garbled.sectors_48 = UINT64_MAX / 2;
  garbled.words_per_sector = 2048;
  EXPECT_EQ(garbled.CapacityInBytes(), UINT64_MAX);
}

TEST(NvmeEraseTest, FormatsKeepTheNamespacesSettings) {
  FakeNvme controller;
  fake::Machine machine;
  const EFI_HANDLE handle = machine.handles().Install<nvme::PassThru>(&controller);
  ASSERT_EQ(board::Publish(NVME_CONTROLLER_PROTOCOL::kGuid, nullptr, handle), EFI_SUCCESS);

  EraseDriveList drives;
  AppendNvmeDrives(drives);
  ASSERT_EQ(drives.size(), 1);
  EXPECT_EQ(drives[0]->model, u"Fast Drive");
  EXPECT_EQ(drives[0]->capacity, 4'096'000);
  EXPECT_EQ(drives[0]->Erase(), EraseResult::kSuccess);
  EXPECT_THAT(controller.formats, ElementsAre(std::pair{2, 0b01'001'1'010'1'0011},
                                              std::pair{2, 0b01'010'1'010'1'0011}));

  controller.format_status = EFI_DEVICE_ERROR;
  EXPECT_EQ(drives[0]->Erase(), EraseResult::kNotSupported);

  controller.identity.optional_commands = 0;
  AppendNvmeDrives(drives);
  EXPECT_EQ(drives.at(1)->status, DriveStatus::kNotSupported);
}

}  // namespace
}  // namespace setup

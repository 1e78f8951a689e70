#include "tests/fake/system/legacy_bios.h"

#include "platform/base/byte_writer.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

constexpr uint16_t kDescriptionSegment = 0xE800;
constexpr uint16_t kDescriptionSpacing = 0x100;

}  // namespace

void LegacyBios::PowerOn() {
  attempts_.clear();
  for (size_t index = 0; index < table_.size(); ++index) ResetEntry(index);
  protocol_.Bind<&LegacyBios::LegacyBoot>(protocol_.LegacyBoot);
  protocol_.Bind<&LegacyBios::GetBbsInfo>(protocol_.GetBbsInfo);
  machine().handles().Install(protocol_.get());
}

void LegacyBios::AddDevice(uint16_t type, std::string_view description,
                           std::optional<DevicePath> path) {
  BBS_TABLE entry{.DeviceType = type};
  if (!description.empty()) {
    entry.DescStringSegment = kDescriptionSegment;
    entry.DescStringOffset = table_.size() * kDescriptionSpacing;
    uint64_t address = kDescriptionSegment * 16 + entry.DescStringOffset;
    for (const uint8_t byte : ByteWriter{}.TerminatedAscii(description).Take()) {
      machine().chipset().Set(HardwareSpace::kMemory, address++, byte, 1);
    }
  }
  table_.push_back(entry);
  paths_.push_back(std::move(path));
  ResetEntry(table_.size() - 1);
}

DevicePath LegacyBios::OptionPath(uint16_t type) {
  return DevicePath{}.Append(NodeKind::kBbs, ByteWriter{}.U16(type).U16(0).U8(0).View());
}

void LegacyBios::ResetEntry(size_t index) {
  table_[index].BootPriority = BBS_UNPRIORITIZED_ENTRY;
  if (!paths_[index]) return;
  const auto existing = LocateDevicePath(EFI_DEVICE_PATH_PROTOCOL::kGuid, *paths_[index]);
  table_[index].DeviceHandle = existing && existing->remaining.Empty()
                                   ? existing->handle
                                   : machine().handles().InstallDevicePath(*paths_[index]);
}

EFI_STATUS LegacyBios::LegacyBoot(const EFI_DEVICE_PATH_PROTOCOL*, uint32_t, void*) {
  std::vector<uint16_t>& priorities = attempts_.emplace_back();
  for (const BBS_TABLE& entry : table_) priorities.push_back(uint16_t{entry.BootPriority});
  return boot_status_;
}

EFI_STATUS LegacyBios::GetBbsInfo(uint16_t* channel_count, HDD_INFO** channels,
                                  uint16_t* device_count, BBS_TABLE** devices) {
  *channel_count = 0;
  *channels = nullptr;
  *device_count = table_.size();
  *devices = table_.data();
  return EFI_SUCCESS;
}

}  // namespace fake

#include "engine/legacy/legacy_bios.h"

#include "engine/boot/option_records.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/global_variables.h"

namespace engine {

Result<EFI_LEGACY_BIOS_PROTOCOL*> LocateLegacyBios() {
  if (auto* bios = LocateProtocol<EFI_LEGACY_BIOS_PROTOCOL>()) return bios;
  return EFI_NOT_FOUND;
}

BBS_TABLE* BbsInfo::Device(size_t bbs_index) const {
  return bbs_index < devices.size() ? &devices[bbs_index] : nullptr;
}

std::optional<DevicePath> BbsInfo::PathOf(size_t bbs_index) const {
  const BBS_TABLE* device = Device(bbs_index);
  if (!device || !device->DeviceHandle) return std::nullopt;
  return DevicePath::OfHandle(device->DeviceHandle);
}

Result<BbsInfo> GetBbsInfo() {
  const auto bios = LocateLegacyBios();
  if (!bios) return bios.Status();
  uint16_t channel_count = 0;
  uint16_t device_count = 0;
  HDD_INFO* channels = nullptr;
  BBS_TABLE* devices = nullptr;
  RETURN_IF_FAILED((*bios)->GetBbsInfo(*bios, &channel_count, &channels, &device_count, &devices));

  BbsInfo info;
  if (devices) info.devices = {devices, device_count};
  if (channels) info.channels = {channels, channel_count};
  return info;
}

EFI_STATUS LegacyBoot(const DevicePath* path) {
  const auto bios = LocateLegacyBios();
  if (!bios) return bios.Status();
  return (*bios)->LegacyBoot(*bios, path ? path->Get() : nullptr, 0, nullptr);
}

void RetryLegacyGroupBoot() {
  const Result<uint16_t> current = ReadVariable<uint16_t>(kBootCurrentVariable);
  const BOOT_OPTION* option = current ? FindBootOption(*current) : nullptr;
  if (!option || !GetBbsInfo()) return;
  // The module moves on to the device with the next priority by itself.
  for (size_t member = 1; member < option->members.size(); ++member) LegacyBoot(&option->path);
}

}  // namespace engine

#include "platform/uefi/hand_off.h"

#include "platform/uefi/tables.h"

const EFI_HOB_HANDOFF_INFO_TABLE* HandOffList() {
  return static_cast<const EFI_HOB_HANDOFF_INFO_TABLE*>(GetConfigurationTable(kHandOffListGuid));
}

std::optional<EFI_BOOT_MODE> GetBootMode() {
  const EFI_HOB_HANDOFF_INFO_TABLE* list = HandOffList();
  if (!list) return std::nullopt;
  return list->BootMode;
}

bool IsFirmwareUpdateBootMode() {
  const auto mode = GetBootMode();
  return mode == BOOT_ON_FLASH_UPDATE || mode == BOOT_IN_RECOVERY_MODE;
}

const EFI_HOB_UEFI_CAPSULE* FindFirstCapsuleRecord(const EFI_HOB_GENERIC_HEADER* after) {
  const EFI_HOB_GENERIC_HEADER* block = after;
  while (block && block->HobType != EFI_HOB_TYPE_END_OF_HOB_LIST &&
         block->HobLength >= sizeof *block) {
    block = reinterpret_cast<const EFI_HOB_GENERIC_HEADER*>(
        reinterpret_cast<const uint8_t*>(block) + block->HobLength);
    if (block->HobType == EFI_HOB_TYPE_UEFI_CAPSULE &&
        block->HobLength >= sizeof(EFI_HOB_UEFI_CAPSULE)) {
      return reinterpret_cast<const EFI_HOB_UEFI_CAPSULE*>(block);
    }
  }
  return nullptr;
}

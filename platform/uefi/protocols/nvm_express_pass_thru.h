// Raw commands to an NVMe controller.
#pragma once

#include <cstddef>

#include "platform/uefi/types.h"

inline constexpr uint8_t NVME_ADMIN_QUEUE = 0;
inline constexpr uint8_t CDW10_VALID = 0x04;

struct EFI_NVM_EXPRESS_COMMAND {
  uint32_t Opcode = 0;  // The rest of this word is for fused commands.
  uint8_t Flags = 0;
  uint32_t Nsid = 0;
  uint32_t Cdw2 = 0;
  uint32_t Cdw3 = 0;
  uint32_t Cdw10 = 0;
  uint32_t Cdw11To15[5] = {};
};
static_assert(offsetof(EFI_NVM_EXPRESS_COMMAND, Cdw10) == 20);
static_assert(sizeof(EFI_NVM_EXPRESS_COMMAND) == 44);

struct EFI_NVM_EXPRESS_COMPLETION {
  uint32_t DW[4];
};

struct EFI_NVM_EXPRESS_PASS_THRU_COMMAND_PACKET {
  uint64_t CommandTimeout = 0;
  void* TransferBuffer = nullptr;
  uint32_t TransferLength = 0;
  void* MetadataBuffer = nullptr;
  uint32_t MetadataLength = 0;
  uint8_t QueueType = 0;
  EFI_NVM_EXPRESS_COMMAND* NvmeCmd = nullptr;
  EFI_NVM_EXPRESS_COMPLETION* NvmeCompletion = nullptr;
};
static_assert(sizeof(EFI_NVM_EXPRESS_PASS_THRU_COMMAND_PACKET) == 56);

// Members that nothing here uses are left untyped.
struct EFI_NVM_EXPRESS_PASS_THRU_PROTOCOL {
  static constexpr EFI_GUID kGuid = "52C78312-8EDC-4233-98F2-1A1AA5E388A5"_guid;
  using Self = EFI_NVM_EXPRESS_PASS_THRU_PROTOCOL;

  static constexpr uint32_t kBeforeFirstNamespace = 0xFFFFFFFF;

  void* Mode;
  EFI_STATUS(EFIAPI* PassThru)(Self* self, uint32_t namespace_id,
                               EFI_NVM_EXPRESS_PASS_THRU_COMMAND_PACKET* packet, EFI_EVENT event);
  EFI_STATUS(EFIAPI* GetNextNamespace)(Self* self, uint32_t* namespace_id);
  void* BuildDevicePath;
  void* GetNamespace;
};
static_assert(sizeof(EFI_NVM_EXPRESS_PASS_THRU_PROTOCOL) == 40);

/*
 * Turns a one-shot variable into a hand-off block list and installs that list as a configuration
 * table. Without the variable nothing is touched and the start goes on as usual. The list and the
 * capsule it points to are kept in one shared instance, because the table and the capsule block
 * hold only addresses.
 */
#include "board/flash/boot_mode.h"

#include "board/variables.h"
#include "platform/base/byte_writer.h"
#include "platform/base/instance.h"
#include "platform/uefi/file_handle.h"
#include "platform/uefi/hand_off.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/simple_file_system.h"
#include "platform/variables/boot_flow_variables.h"

namespace board {
namespace {

constexpr uint32_t kBootFlowToSetup = 4;

struct HandOff {
  PoolBuffer capsule;
  Bytes list;
};

// The first volume that opens the file decides: if reading it then fails, the result is empty and
// no later volume is tried.
PoolBuffer FindCapsule() {
  for (EFI_HANDLE volume : LocateHandles<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>()) {
    if (const auto file = OpenFile(volume, u"\\UPDATE.CAP"))
      return ReadWholeFile(**file).ValueOr({});
  }
  return {};
}

template <typename Block>
constexpr EFI_HOB_GENERIC_HEADER HeaderOf(EFI_HOB_TYPE type) {
  return {.HobType = type, .HobLength = sizeof(Block)};
}

}  // namespace

EFI_STATUS ApplyBootMode() {
  const auto mode = ReadVariable<EFI_BOOT_MODE>(kNextBootModeVariable);
  if (!mode) return EFI_SUCCESS;
  // Deleted before it is acted on, so the mode holds for one start even if a later step fails.
  RETURN_IF_FAILED(DeleteVariable(kNextBootModeVariable));

  auto& [capsule, list] = Instance<HandOff>();
  ByteWriter out;
  out.Write(EFI_HOB_HANDOFF_INFO_TABLE{
      .Header = HeaderOf<EFI_HOB_HANDOFF_INFO_TABLE>(EFI_HOB_TYPE_HANDOFF), .BootMode = *mode});
  if (*mode == BOOT_ON_FLASH_UPDATE) capsule = FindCapsule();
  // With no capsule found, the list still carries the update mode, just without a capsule block.
  if (capsule.Size() != 0) {
    out.Write(EFI_HOB_UEFI_CAPSULE{HeaderOf<EFI_HOB_UEFI_CAPSULE>(EFI_HOB_TYPE_UEFI_CAPSULE),
                                   reinterpret_cast<uintptr_t>(capsule.Data()), capsule.Size()});
  }
  list = out.Write(HeaderOf<EFI_HOB_GENERIC_HEADER>(EFI_HOB_TYPE_END_OF_HOB_LIST)).Take();
  RETURN_IF_FAILED(BootServices().InstallConfigurationTable(&kHandOffListGuid, list.data()));
  return WriteVariable(kBootFlowVariable, kVolatile, BytesOf(kBootFlowToSetup));
}

}  // namespace board

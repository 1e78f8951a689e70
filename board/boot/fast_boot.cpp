/*
 * Publishes a protocol that boots the first disk directly, and asks for that flow when the board's
 * setting is not 0.
 */
#include "board/boot/fast_boot.h"

#include "board/boot/boot_manager.h"
#include "board/image.h"
#include "board/variables.h"
#include "platform/protocols/fast_boot.h"
#include "platform/variables/boot_flow_variables.h"

namespace board {
namespace {

constexpr uint32_t kFastBootFlow = 7;

EFI_STATUS EFIAPI Launch() { return BootFirstDisk(); }

constexpr FAST_BOOT_PROTOCOL kFastBoot{Launch};

}  // namespace

EFI_STATUS InstallFastBoot() {
  // Comes first, so that no fast boot is requested when publishing fails.
  RETURN_IF_FAILED(Publish(kFastBoot));
  if (ReadVariable<uint8_t>(kFastBootVariable).ValueOr(0) == 0) return EFI_SUCCESS;
  return WriteVariable(kBootFlowVariable, kVolatile, BytesOf(kFastBootFlow));
}

}  // namespace board

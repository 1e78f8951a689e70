/*
 * Marks each handle that has the NVMe pass-through protocol at the time of the call, stopping at
 * the first failure; the marker carries no interface.
 */
#include "board/drives/nvme_controllers.h"

#include "board/image.h"
#include "platform/protocols/nvme_controller.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/nvm_express_pass_thru.h"

namespace board {

EFI_STATUS MarkNvmeControllers() {
  for (const EFI_HANDLE handle : LocateHandles<EFI_NVM_EXPRESS_PASS_THRU_PROTOCOL>()) {
    RETURN_IF_FAILED(Publish(NVME_CONTROLLER_PROTOCOL::kGuid, nullptr, handle));
  }
  return EFI_SUCCESS;
}

}  // namespace board

#include "engine/hooks/reset_request.h"

#include "platform/protocols/reset_request.h"
#include "platform/uefi/protocol.h"

namespace engine {

void CheckPendingResetRequest() {
  auto* request = LocateProtocol<RESET_REQUEST_PROTOCOL>();
  if (!request || !request->Pending) return;
  request->Pending = 0;
  RuntimeServices().ResetSystem(static_cast<EFI_RESET_TYPE>(request->ResetType), EFI_SUCCESS, 0,
                                nullptr);
  constexpr size_t kOneSecond = 1'000'000;
  for (;;) BootServices().Stall(kOneSecond);
}

}  // namespace engine

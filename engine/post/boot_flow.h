// The boot flows: what POST does about a request stored in "BootFlow" or "TPMBootFlow".
#pragma once

#include "engine/run_state.h"
#include "platform/base/status.h"

namespace engine {

// The "BootFlow" variable; BOOT_FLOW_NORMAL when there is none.
BootFlow StoredBootFlow();
EFI_STATUS StoreBootFlow(BootFlow flow);

// Forgets the request, in memory and in the variable.
EFI_STATUS ClearBootFlow();

struct BootFlowOutcome {
  EFI_STATUS status = EFI_SUCCESS;
  bool forbids_booting = false;
};

// Carries out the stored request. The status is EFI_NOT_STARTED when the POST wait is to be
// skipped.
BootFlowOutcome DispatchBootFlow();

// What the stored request wants once no option has booted. EFI_NOT_STARTED: try them again.
EFI_STATUS HandleBootFailureFlow();

}  // namespace engine

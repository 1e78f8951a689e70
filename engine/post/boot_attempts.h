// One round of boot attempts: BootNext, then BootOrder.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/base/status.h"

namespace engine {

class BootAttempts {
 public:
  // `status` is what a fast boot reports when it attempts nothing.
  explicit BootAttempts(EFI_STATUS status) : status_{status} {}

  // Returns, once nothing has booted, with setup requested wherever the user may enter it.
  // Only a fast boot has a result: it ends the POST and boot phase after its first attempt.
  std::optional<EFI_STATUS> Run();

 private:
  enum class Walk { kFastBootDone, kLastOptionFailed, kLastOptionSkipped };

  Walk WalkBootOrder(std::span<const uint16_t> order);

  EFI_STATUS status_;
  bool attempted_ = false;
};

}  // namespace engine

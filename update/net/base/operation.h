// Waiting for the platform's network drivers, never without a deadline.
#pragma once

#include <atomic>

#include "platform/base/bytes.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocols/network_types.h"

namespace net {

// A token for one operation at a time.
class Operation {
 public:
  Operation() = default;
  Operation(const Operation&) = delete;
  Operation& operator=(const Operation&) = delete;

  // Hands the token to `start`, then calls `poll` until the operation is over, and gives its
  // status. After EFI_TIMEOUT the driver still has the token: close the instance.
  EFI_STATUS Run(uint32_t seconds, const std::function<EFI_STATUS(NetworkToken*)>& start,
                 const std::function<void()>& poll);

  const NetworkToken& Token() const { return token_; }

 private:
  EFI_STATUS CreateEvents();

  NetworkToken token_{};
  std::atomic<bool> over_ = false;
  Event completion_;
  Event deadline_;
};

inline constexpr uint64_t kMillisecondsPerSecond = 1000;

// For the platform's records, which do not promise to leave what they send unchanged, but do.
inline NetworkFragment FragmentOf(ByteSpan bytes) {
  return {static_cast<uint32_t>(bytes.size()), const_cast<uint8_t*>(bytes.data())};
}

}  // namespace net

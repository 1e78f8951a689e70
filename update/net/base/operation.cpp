#include "update/net/base/operation.h"

#include "update/net/base/trace.h"

namespace net {

EFI_STATUS Operation::CreateEvents() {
  auto completion = Event::Create(TPL_CALLBACK, [this] { over_ = true; });
  if (!completion) return completion.Status();
  auto deadline = Event::Create();
  if (!deadline) return deadline.Status();
  completion_ = *std::move(completion);
  deadline_ = *std::move(deadline);
  return EFI_SUCCESS;
}

EFI_STATUS Operation::Run(uint32_t seconds, const std::function<EFI_STATUS(NetworkToken*)>& start,
                          const std::function<void()>& poll) {
  if (!completion_) RETURN_IF_FAILED(TraceFailure(CreateEvents(), "Create Time Event fail = %r\n"));
  token_ = {.Event = completion_.Get(), .Status = EFI_NOT_READY};
  over_ = false;
  RETURN_IF_FAILED(start(&token_));
  if (over_) return token_.Status;

  RETURN_IF_FAILED(deadline_.SignalAfterMs(seconds * kMillisecondsPerSecond));
  deadline_.WasSignaled();  // The previous deadline may have passed since.
  while (!over_) {
    if (deadline_.WasSignaled()) return EFI_TIMEOUT;
    poll();
  }
  return token_.Status;
}

}  // namespace net

// What the browser remembers while it is inside another driver's configuration interface, so that
// it can serve that driver's calls of BrowserCallback.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/uefi/types.h"

namespace forms {

// Marks the browser as busy for its lifetime. Scopes nest.
class BrowserBusyScope {
 public:
  BrowserBusyScope();
  ~BrowserBusyScope();
  BrowserBusyScope(const BrowserBusyScope&) = delete;
  BrowserBusyScope& operator=(const BrowserBusyScope&) = delete;

 private:
  bool was_busy_;
};

bool IsBrowserBusy();

// The question or request being served.
struct CallbackContext {
  EFI_HII_HANDLE handle = nullptr;
  std::optional<uint32_t> variable_index;
};

// Makes `context` the current one for its lifetime. Scopes nest.
class CallbackContextScope {
 public:
  explicit CallbackContextScope(const CallbackContext& context);
  ~CallbackContextScope();
  CallbackContextScope(const CallbackContextScope&) = delete;
  CallbackContextScope& operator=(const CallbackContextScope&) = delete;

 private:
  CallbackContext outer_;
};

// Without a handle and a variable outside every scope.
CallbackContext CurrentCallbackContext();

}  // namespace forms

#include "forms/config/driver_call.h"

#include <utility>

#include "platform/base/instance.h"

namespace forms {
namespace {

struct DriverCall {
  bool browser_busy = false;
  CallbackContext context;
};

}  // namespace

BrowserBusyScope::BrowserBusyScope()
    : was_busy_{std::exchange(Instance<DriverCall>().browser_busy, true)} {}

BrowserBusyScope::~BrowserBusyScope() { Instance<DriverCall>().browser_busy = was_busy_; }

bool IsBrowserBusy() { return Instance<DriverCall>().browser_busy; }

CallbackContextScope::CallbackContextScope(const CallbackContext& context)
    : outer_{std::exchange(Instance<DriverCall>().context, context)} {}

CallbackContextScope::~CallbackContextScope() { Instance<DriverCall>().context = outer_; }

CallbackContext CurrentCallbackContext() { return Instance<DriverCall>().context; }

}  // namespace forms

// Carries out what a driver's callback asks of the browser.
#pragma once

#include <cstdint>

namespace forms {

// The UEFI browser action requests.
enum class PageAction : uint64_t {
  kNone = 0,
  kReset = 1,
  kSubmit = 2,
  kExit = 3,
  kFormSubmitExit = 4,
  kFormDiscardExit = 5,
  kFormApply = 6,
  kFormDiscard = 7,
};

// The form requests act on the page that the front end shows. Unknown requests are ignored.
void DoPageAction(PageAction action);

}  // namespace forms

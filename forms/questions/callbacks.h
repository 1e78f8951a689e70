// Tells the driver that owns a question what the user does with it.
//
// An edit of an interactive question goes: SnapshotControlValue(), write the new value into the
// cache, InvokeControlCallback(kChanging). The cache then holds what the driver agreed to.
#pragma once

#include <cstdint>
#include <string_view>

#include "forms/model/control.h"
#include "platform/base/status.h"
#include "platform/uefi/types.h"

namespace forms {

// The UEFI browser actions.
enum class BrowserAction : uint16_t {
  kChanging = 0,
  kChanged = 1,
  kRetrieve = 2,
  kFormOpen = 3,
  kFormClose = 4,
  kDefaultStandard = 0x1000,
  kDefaultManufacturing = 0x1001,
};

// Keeps an interactive control's value for the next callback; null forgets the kept one.
void SnapshotControlValue(const SETUP_CONTROL* control);

// Keeps the typed text of an interactive password for the next callback; null forgets it.
void SetPendingPassword(const SETUP_CONTROL* control, std::u16string_view text = {});

// Calls the driver, caches the value that it hands back and carries out its action request.
// kChanged follows an accepted kChanging; a driver that does not support kChanging accepts it.
EFI_STATUS InvokeControlCallback(const SETUP_CONTROL& control, BrowserAction action);

// Whether an answer of InvokeControlCallback(kChanging) means that the new value did not stand. A
// driver that answers EFI_NOT_FOUND leaves it standing.
bool IsRefusal(EFI_STATUS answer);

// kChanging alone, for an ACTION, with its prompt as the value.
EFI_STATUS InvokeActionControlCallback(const SETUP_CONTROL& control);

// kChanging for a link, as when the user follows it, but its driver's requests to leave or save a
// form are left alone: for reading the link's form again as the user saw it.
EFI_STATUS TellLinkFollowed(const SETUP_CONTROL& link);

// kChanged with a 64-bit value. The driver's answer and action request are ignored.
EFI_STATUS InvokeChangedCallback(EFI_HII_HANDLE handle, uint16_t question_id, uint64_t value);

// While it lives, drivers are called back only to read questions again, as a timed refresh does:
// each reading takes its own question's value, and the driver's stores are not read again after
// it, since a reading changes nothing in them. Scopes nest.
class ReadingAgainScope {
 public:
  ReadingAgainScope();
  ~ReadingAgainScope();
  ReadingAgainScope(const ReadingAgainScope&) = delete;
  ReadingAgainScope& operator=(const ReadingAgainScope&) = delete;

 private:
  bool was_reading_;
};

// For every interactive control of every bound page.
void CallbackAllControls(BrowserAction action);

// Routes an ACTION's configuration string, when it has one.
EFI_STATUS RunActionConfig(const SETUP_CONTROL& control);

}  // namespace forms

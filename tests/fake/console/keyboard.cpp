/*
 * Keeps one queue of struck keys and serves it through three input protocols on one handle. Strike
 * fills the queue and tells the watchers. The plain read goes through the extended read and that
 * through ReadKey, so a key taken by one protocol is gone for the others. Script feeds Strike from
 * clock alarms, and a read that finds nothing moves the clock, so a polling loop is enough to
 * bring the next scripted key.
 */
#include "tests/fake/console/keyboard.h"

#include "tests/fake/core/token.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

// What it costs to look for a key in vain. This is what makes time pass in a polling loop.
constexpr Duration kPollTime = 1ms;
constexpr Duration kScriptPace = 200ms;

EFI_KEY_DATA ToKeyData(const KEY_RECORD& key) {
  return {{key.scan_code, key.character}, {key.shift_state, key.toggle_state}};
}

}  // namespace

void Keyboard::PowerOn() {
  queue_.clear();
  script_.clear();
  watchers_.clear();
  toggle_state_ = 0;

  plain_.Bind<&Keyboard::Reset>(plain_.Reset);
  plain_.Bind<&Keyboard::ReadKeyStroke>(plain_.ReadKeyStroke);
  extended_.Bind<&Keyboard::Reset>(extended_.Reset);
  extended_.Bind<&Keyboard::ReadKeyStrokeEx>(extended_.ReadKeyStrokeEx);
  extended_.Bind<&Keyboard::SetState>(extended_.SetState);
  extended_.Bind<&Keyboard::RegisterKeyNotify>(extended_.RegisterKeyNotify);
  extended_.Bind<&Keyboard::UnregisterKeyNotify>(extended_.UnregisterKeyNotify);
  vendor_.Bind<&Keyboard::Reset>(vendor_.Reset);
  vendor_.Bind<&Keyboard::ReadKey>(vendor_.ReadKey);
  plain_.WaitForKey = extended_.WaitForKeyEx = vendor_.WaitForKey =
      machine().events().CreateWaitEvent([this] { return !queue_.empty(); });

  handle_ = machine().handles().Install(plain_.get());
  handle_ = machine().handles().Install(extended_.get(), handle_);
  handle_ = machine().handles().Install(vendor_.get(), handle_);
  machine().system_table().ConsoleInHandle = handle_;
  machine().system_table().ConIn = machine().Offers(plain_.kGuid) ? plain_.get() : nullptr;
}

void Keyboard::Strike(Key key) {
  key.record.toggle_state |= toggle_state_;
  queue_.push_back(key.record);
  EFI_KEY_DATA data = ToKeyData(key.record);
  // Loops over a copy of the map, since a watcher may register or unregister meanwhile. The key is
  // queued by now, so a watcher can already read it.
  for (const auto& [registration, watcher] : std::map{watchers_}) {
    if (watcher.key == data.Key) watcher.notify(&data);
  }
}

void Keyboard::Script(const std::vector<Key>& keys) {
  // A script that still has keys has an alarm under way. Starting a second chain of alarms would
  // type at twice the pace.
  const bool idle = script_.empty();
  script_.insert(script_.end(), keys.begin(), keys.end());
  if (idle) ContinueScript();
}

void Keyboard::Script(std::u16string_view text) {
  Script(std::vector<Key>(text.begin(), text.end()));
}

void Keyboard::ContinueScript() {
  if (script_.empty()) return;
  machine().clock().After(kScriptPace, [this] {
    // An unread key holds the script back: nothing is struck, and the next look comes 200 ms
    // later.
    if (queue_.empty()) {
      // The key leaves the script only after its watchers have run, so a watcher that calls Script
      // finds it busy and starts no second chain.
      Strike(script_.front());
      script_.pop_front();
    }
    ContinueScript();
  });
}

EFI_STATUS Keyboard::Reset(bool) {
  queue_.clear();
  return EFI_SUCCESS;
}

EFI_STATUS Keyboard::ReadKey(KEY_RECORD* key) {
  machine().events().RequireTpl(TPL_NOTIFY, "reading a key");
  if (!key) return EFI_INVALID_PARAMETER;
  if (queue_.empty()) {
    // An alarm can strike a key in here, but this call still reports none. If only polling moves
    // the clock, a script's first key arrives during the 200th empty read and is returned by the
    // 201st.
    machine().clock().Advance(kPollTime);
    return EFI_NOT_READY;
  }
  *key = queue_.front();
  queue_.pop_front();
  return EFI_SUCCESS;
}

EFI_STATUS Keyboard::ReadKeyStroke(EFI_INPUT_KEY* key) {
  if (!key) return EFI_INVALID_PARAMETER;
  EFI_KEY_DATA data{};
  RETURN_IF_FAILED(ReadKeyStrokeEx(&data));
  *key = data.Key;
  return EFI_SUCCESS;
}

EFI_STATUS Keyboard::ReadKeyStrokeEx(EFI_KEY_DATA* key) {
  if (!key) return EFI_INVALID_PARAMETER;
  KEY_RECORD record;
  RETURN_IF_FAILED(ReadKey(&record));
  *key = ToKeyData(record);
  return EFI_SUCCESS;
}

EFI_STATUS Keyboard::SetState(const uint8_t* toggle_state) {
  if (!toggle_state) return EFI_INVALID_PARAMETER;
  if (!(*toggle_state & EFI_TOGGLE_STATE_VALID)) return EFI_UNSUPPORTED;
  // Strike adds these bits to later keys; those already in the queue keep their own.
  toggle_state_ = *toggle_state;
  return EFI_SUCCESS;
}

EFI_STATUS Keyboard::RegisterKeyNotify(const EFI_KEY_DATA* key, EFI_KEY_NOTIFY_FUNCTION notify,
                                       void** registration) {
  if (!key || !notify || !registration) return EFI_INVALID_PARAMETER;
  *registration = NewToken();
  watchers_.emplace(*registration, Watcher{key->Key, notify});
  return EFI_SUCCESS;
}

EFI_STATUS Keyboard::UnregisterKeyNotify(void* registration) {
  return watchers_.erase(registration) != 0 ? EFI_SUCCESS : EFI_INVALID_PARAMETER;
}

}  // namespace fake

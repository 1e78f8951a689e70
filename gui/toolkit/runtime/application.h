// The loops that drive the graphical front end. There is no thread and no timer event behind them:
// each turn paints what changed, steps the animations, reads one key and the pointer, and fires the
// timers that are due. Keys that wait behind the one read are dropped, except for a second after
// other code has had the screen.

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gui/toolkit/base/weak.h"
#include "gui/toolkit/input/pointer_device.h"
#include "gui/toolkit/input/pointer_listener.h"
#include "platform/gfx/geometry.h"
#include "platform/input/key_record.h"

namespace toolkit {

class CView;

class CApplication {
 public:
  static CApplication& GetInstance();

  // The main loop. Returns at the end of the turn in which Quit is called.
  void Run();
  void Quit() { quit_ = true; }
  bool IsQuitting() const { return quit_; }
  // Has the main loop call Host::ReshowPage, once.
  void RequestPageReshow() { page_reshow_requested_ = true; }
  void CancelPageReshow() { page_reshow_requested_ = false; }
  bool IsPageReshowRequested() const { return page_reshow_requested_; }

  // The loop in which a dialog waits. It leaves pages and forms alone, and may nest.
  void RunModalLoop();
  // Ends the innermost modal loop, and only that one, after its current turn.
  void QuitModal();
  bool IsInModalLoop() const { return quit_modal_ != nullptr; }
  // While set, every modal loop ends after its current turn.
  void SetModalLoopExitRequest(bool request) { modal_loop_exit_request_ = request; }
  // One turn of the modal loop, to keep the screen alive during a long operation.
  void RunOneTurn();
  // The same for an operation that no handler may interrupt: whatever the user does is dropped.
  void RepaintAndDropInput();
  // Once the next frame is on the screen, drops the keys typed until then, and reports to the
  // platform that input is awaited.
  void DropKeysTypedBeforeNextFrame() { drop_typed_ahead_keys_ = true; }
  // For when code that is not ours has had the screen. What was typed while it ran, during the
  // slow repaint after it, and in the second after that, is the user's answer to what was shown:
  // every waiting key is read, one a turn, until that second has passed, whether or not keys keep
  // coming; then the keys behind the one read are dropped again.
  void KeepQueuedKeys() {
    keep_queued_keys_ = true;
    keeping_keys_since_ms_.reset();
  }

  // The key being handled, or the last one. A wheel notch counts as Up or Down.
  const KEY_RECORD& GetLastKey() const { return last_key_; }
  // Turns `key` into an action and sends that to the focused view.
  void DispatchKey(const KEY_RECORD& key);

  // Null leaves the application without a pointer.
  void SetPointerProtocol(PointerDeviceProtocol* protocol);
  PointerDeviceProtocol* GetPointerProtocol() const;
  gfx::Point GetPointerPosition() const { return pointer_; }
  // Turns one report of the device into keys or pointer events, and moves the cursor.
  void DispatchPointer(const PointerState& state);
  // Forgets that the left button is down; a dialog that a press opened then sees no release.
  void ClearLeftHeld();
  // Ends a press or drag in progress without a click.
  void CancelPointerCapture();
  // What the pointer did while another screen was up was meant for that one: the device forgets
  // it, and a press in progress ends without a click. The pointer stays where it is.
  void ForgetPointerInput();
  // A listener hears of pointer moves until it is removed or destroyed, or the press ends.
  void AddPointerListener(PointerListener& listener);
  void RemovePointerListener(PointerListener& listener);

  // Shorthands for CFocusManager and CPointerDispatcher.
  static void AddFocusMember(CView& view, bool enabled);
  static void SetFocus(CView* view);
  static void FocusFirst();
  static void ClearFocusChains();
  static void ForgetHover();

 private:
  void RenderAndPoll();
  void PollKeys();
  void PollPointer();
  void RunTickers();
  void OnButtonChange(PointerButton previous, PointerButton current);
  void SendMove();
  void SendRelease(PointerButton button);
  void DropPointerListeners();

  bool quit_ = false;
  bool* quit_modal_ = nullptr;  // The flag of the innermost modal loop.
  bool modal_loop_exit_request_ = false;
  bool page_reshow_requested_ = false;
  bool drop_typed_ahead_keys_ = false;
  bool keep_queued_keys_ = false;
  // From the first frame after the other code; unset until then.
  std::optional<uint64_t> keeping_keys_since_ms_;

  KEY_RECORD last_key_{};

  std::optional<PointerDevice> pointer_device_;
  gfx::Point pointer_;
  PointerButton held_button_ = PointerButton::kNone;
  std::vector<Weak<PointerListener>> pointer_listeners_;

  std::optional<uint64_t> last_tick_ms_;
};

}  // namespace toolkit

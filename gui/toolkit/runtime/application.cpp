#include "gui/toolkit/runtime/application.h"

#include <utility>

#include "gui/toolkit/animation/animation_manager.h"
#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/input/pointer_dispatcher.h"
#include "gui/toolkit/runtime/clock.h"
#include "gui/toolkit/runtime/compositor.h"
#include "gui/toolkit/runtime/deferred_queue.h"
#include "gui/toolkit/runtime/host.h"
#include "gui/toolkit/runtime/timer_service.h"
#include "platform/base/instance.h"
#include "platform/base/scope_exit.h"
#include "platform/input/keyboard.h"
#include "platform/uefi/status_report.h"

namespace toolkit {
namespace {

// Software, a boot-services driver, waiting for the user's input.
constexpr uint32_t kInputWaitProgressCode = 0x03050006;
// After other code has had the screen, a user who answers it goes on typing for about as long; the
// keys of a quick answer may come together in any turn of it, a slow one included. Keys that come
// later are a held key's repeats, however many there are.
constexpr uint64_t kKeepKeysMs = 1000;

}  // namespace

CApplication& CApplication::GetInstance() { return Instance<CApplication>(); }

void CApplication::Run() {
  quit_ = false;
  // Time spent outside the setup owes no ticks.
  last_tick_ms_.reset();
  while (!quit_) {
    RenderAndPoll();
    if (page_reshow_requested_) {
      GetHost().ReshowPage();
      page_reshow_requested_ = false;
    }
    GetHost().ApplyFormChanges();
    CDeferredQueue::GetInstance().Flush();
    if (pointer_device_) pointer_device_->EndTurn();
  }
}

void CApplication::RunModalLoop() {
  bool quit = false;
  const ScopedValue innermost{quit_modal_, &quit};
  do {
    RunOneTurn();
  } while (!quit && !modal_loop_exit_request_);
}

void CApplication::QuitModal() {
  if (quit_modal_) *quit_modal_ = true;
}

void CApplication::RunOneTurn() {
  RenderAndPoll();
  CDeferredQueue::GetInstance().Flush();
}

void CApplication::RepaintAndDropInput() {
  CDeferredQueue::GetInstance().Flush();
  CCompositor::GetInstance().RenderFrame();
  while (ReadKey(QueuedKeys::kKeep)) continue;
  if (pointer_device_) pointer_device_->ReadPointerState();
}

void CApplication::RenderAndPoll() {
  CCompositor::GetInstance().RenderFrame();
  if (keep_queued_keys_ && !keeping_keys_since_ms_) keeping_keys_since_ms_ = GetTickMs();
  if (std::exchange(drop_typed_ahead_keys_, false)) {
    DiscardTypedAheadKeys();
    // From here on a key is the user's answer to what the screen shows; a board's progress
    // display can tell that setup waits for the user.
    ReportProgress(kInputWaitProgressCode);
  }
  CAnimationManager::GetInstance().OnAnimate();
  PollKeys();
  PollPointer();
  RunTickers();
}

void CApplication::PollKeys() {
  if (keeping_keys_since_ms_ && GetTickMs() - *keeping_keys_since_ms_ >= kKeepKeysMs) {
    keep_queued_keys_ = false;
    keeping_keys_since_ms_.reset();
  }
  // A slow repaint must not leave a backlog of repeated keys.
  const auto key = ReadKey(keep_queued_keys_ ? QueuedKeys::kKeep : QueuedKeys::kDiscard);
  if (key) DispatchKey(*key);
}

void CApplication::DispatchKey(const KEY_RECORD& key) {
  last_key_ = key;
  CFocusManager::GetInstance().OnKey(GetHost().MapKeyToAction(key));
}

void CApplication::RunTickers() {
  const uint64_t now = GetTickMs();
  if (!last_tick_ms_) last_tick_ms_ = now;
  // A tick is booked before it fires, because a modal loop opened by a timer goes on counting.
  while (*last_tick_ms_ + CTimerService::kTickMs <= now) {
    *last_tick_ms_ += CTimerService::kTickMs;
    CTimerService::GetInstance().OnTick();
  }
}

void CApplication::SetPointerProtocol(PointerDeviceProtocol* protocol) {
  held_button_ = PointerButton::kNone;
  pointer_device_.reset();
  if (protocol) pointer_device_.emplace(*protocol);
}

PointerDeviceProtocol* CApplication::GetPointerProtocol() const {
  return pointer_device_ ? &pointer_device_->Protocol() : nullptr;
}

void CApplication::PollPointer() {
  if (!pointer_device_) return;
  if (const auto state = pointer_device_->ReadPointerState()) DispatchPointer(*state);
}

void CApplication::DispatchPointer(const PointerState& state) {
  if (state.wheel != WheelStep::kNone) {
    DispatchKey({.scan_code = state.wheel == WheelStep::kUp ? SCAN_UP : SCAN_DOWN});
    return;
  }

  // All state changes come first, as an event may open a modal loop.
  pointer_ = state.position;
  if (CView* cursor = CCompositor::GetInstance().GetCursorView()) {
    cursor->SetPosition(pointer_.x, pointer_.y);
  }
  OnButtonChange(std::exchange(held_button_, state.button), state.button);
}

void CApplication::OnButtonChange(PointerButton previous, PointerButton current) {
  CPointerDispatcher& dispatcher = CPointerDispatcher::GetInstance();
  if (current == PointerButton::kThird) {
    dispatcher.OnThirdButton(pointer_);
  } else if (current == previous) {
    SendMove();
  } else if (current == PointerButton::kLeft) {
    dispatcher.OnLeftDown(pointer_);
  } else if (current == PointerButton::kRight) {
    dispatcher.OnRightDown(pointer_);
  }

  if (current == previous) return;
  SendRelease(previous);
  if (current == PointerButton::kNone) SendMove();
}

void CApplication::SendRelease(PointerButton button) {
  if (button == PointerButton::kRight) CPointerDispatcher::GetInstance().OnRightUp();
  if (button != PointerButton::kLeft) return;
  CPointerDispatcher::GetInstance().OnLeftUp(pointer_);
  // A list that is being dragged by one of its rows gets no release if that row has gone.
  DropPointerListeners();
}

void CApplication::SendMove() {
  CPointerDispatcher::GetInstance().OnMove(pointer_);
  // A listener may add and remove listeners.
  const auto listeners = pointer_listeners_;
  for (const auto& listener : listeners) {
    if (listener) listener->OnMove(pointer_);
  }
}

void CApplication::ClearLeftHeld() {
  if (held_button_ == PointerButton::kLeft) held_button_ = PointerButton::kNone;
}

void CApplication::CancelPointerCapture() {
  CPointerDispatcher::GetInstance().CancelCapture();
  DropPointerListeners();
}

void CApplication::ForgetPointerInput() {
  if (!pointer_device_) return;
  pointer_device_->ForgetPast();
  CancelPointerCapture();
  held_button_ = PointerButton::kNone;
}

void CApplication::DropPointerListeners() {
  for (const auto& listener : std::exchange(pointer_listeners_, {})) {
    if (listener) listener->OnCaptureCancelled();
  }
}

void CApplication::AddPointerListener(PointerListener& listener) {
  RemovePointerListener(listener);
  pointer_listeners_.emplace_back(&listener);
}

void CApplication::RemovePointerListener(PointerListener& listener) {
  std::erase_if(pointer_listeners_,
                [&listener](const auto& entry) { return !entry || entry == &listener; });
}

void CApplication::AddFocusMember(CView& view, bool enabled) {
  CFocusManager::GetInstance().AddMember(view, enabled);
}

void CApplication::SetFocus(CView* view) { CFocusManager::GetInstance().SetFocus(view); }
void CApplication::FocusFirst() { CFocusManager::GetInstance().FocusFirst(); }
void CApplication::ClearFocusChains() { CFocusManager::GetInstance().Clear(); }
void CApplication::ForgetHover() { CPointerDispatcher::GetInstance().ForgetHover(); }

}  // namespace toolkit

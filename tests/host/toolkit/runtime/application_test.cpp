/*
 * Checks the turn of the main loop: reading keys and the wheel, running timers and deferred
 * listeners, and nesting modal loops. The tests queue input on a fake machine and move its clock
 * by hand, then run single turns or a whole loop and look at what the page probe and the recording
 * host received. Time passes only on the fake clock, so tick counts can be stated exactly.
 */
#include "gui/toolkit/runtime/application.h"

#include "gui/toolkit/runtime/clock.h"
#include "gui/toolkit/runtime/compositor.h"
#include "gui/toolkit/runtime/deferred_queue.h"
#include "gui/toolkit/runtime/host.h"
#include "gui/toolkit/runtime/timer_service.h"
#include "tests/host/toolkit/probe.h"
#include "tests/support/toolkit_fixture.h"

namespace toolkit {
namespace {

using testing::ElementsAre;

class RecordingHost : public Host {
 public:
  // Only 'j' is remapped, so a test can tell the host's map from the default one.
  ACTION_CODE MapKeyToAction(const KEY_RECORD& key) override {
    return key.character == u'j' ? ACTION_DOWN : Host::MapKeyToAction(key);
  }
  void ReshowPage() override { ++reshows; }
  void ApplyFormChanges() override { ++form_checks; }

  int reshows = 0;
  int form_checks = 0;
};

class ApplicationTest : public ToolkitTest {
 protected:
  ApplicationTest() : ToolkitTest{{320, 240}} {
    ConnectHost(&host_);
    // No view has the focus in these tests, so keys go to the current page view.
    CCompositor::GetInstance().SetCurrentPageView(&page_.GetView());
  }

  static CTimerService& Timers() { return CTimerService::GetInstance(); }

  RecordingHost host_;
  EventLog log_;
  Probe& page_ = Desktop().Add<Probe>("page", log_);
};

TEST_F(ApplicationTest, ReadsOneKeyPerTurnThroughTheHostsKeyMap) {
  machine_.keyboard().Strike(u'j');
  machine_.keyboard().Strike(SCAN_UP);
  // The first turn acts on 'j' and drops the other waiting key, so the second turn finds nothing.
  Turn();
  Turn();
  EXPECT_THAT(page_.actions, ElementsAre(ACTION_DOWN));
  EXPECT_EQ(App().GetLastKey().character, u'j');
}

// Setup is entered long after power-on, so the second after other code is not near the clock's
// start.
class KeysAfterOtherCodeTest : public ApplicationTest {
 protected:
  KeysAfterOtherCodeTest() {
    machine_.RunFor(5h);
    Turn();
  }
};

TEST_F(KeysAfterOtherCodeTest, EveryQueuedKeyIsKeptForASecondAndThenThinnedAgain) {
  // For one second from here, a turn still takes one key but leaves the others queued.
  App().KeepQueuedKeys();
  machine_.keyboard().Strike(u'j');
  machine_.keyboard().Strike(SCAN_UP);
  Turn();
  machine_.keyboard().Strike(u'j');
  Turn();
  Turn();
  EXPECT_THAT(page_.actions, ElementsAre(ACTION_DOWN, ACTION_UP, ACTION_DOWN));

  // A turn without keys does not end the moment: an answer may still come in one slow turn.
  Turn();
  machine_.clock().Advance(500ms);
  machine_.keyboard().Strike(SCAN_UP);
  machine_.keyboard().Strike(u'j');
  Turn();
  Turn();
  EXPECT_THAT(page_.actions,
              ElementsAre(ACTION_DOWN, ACTION_UP, ACTION_DOWN, ACTION_UP, ACTION_DOWN));

  // With the 500 ms above this makes 1100 ms, past the second. Of the next two keys only the first
  // is acted on.
  machine_.clock().Advance(600ms);
  Turn();
  machine_.keyboard().Strike(SCAN_UP);
  machine_.keyboard().Strike(u'j');
  Turn();
  Turn();
  EXPECT_THAT(page_.actions,
              ElementsAre(ACTION_DOWN, ACTION_UP, ACTION_DOWN, ACTION_UP, ACTION_DOWN, ACTION_UP));
}

// A key held down after a driver's popup repeats faster than slow turns take keys. Once the second
// has passed, the backlog is thinned at once rather than run on after the key is let go.
TEST_F(KeysAfterOtherCodeTest, AKeyHeldOnAfterOtherCodeLeavesNoBacklogOnceTheSecondHasPassed) {
  // At 20 ms each, 150 turns last 3 s. Two keys arrive and one is taken per turn, so up to about
  // 50 are waiting when the kept second ends.
  constexpr int kTurnsHeld = 150;
  App().KeepQueuedKeys();
  for (int turn = 0; turn < kTurnsHeld; ++turn) {
    machine_.keyboard().Strike(u'j');
    machine_.keyboard().Strike(u'j');
    machine_.clock().Advance(20ms);
    Turn();
  }
  // One a turn, whether kept or thinned.
  EXPECT_EQ(page_.actions.size(), size_t{kTurnsHeld});

  for (int turn = 0; turn < 10; ++turn) {
    machine_.clock().Advance(20ms);
    Turn();
  }
  // One more action is allowed for a key that was still waiting when the strikes stopped.
  EXPECT_LE(page_.actions.size(), size_t{kTurnsHeld + 1}) << "keys ran on after the key was let go";
  EXPECT_EQ(machine_.keyboard().waiting_keys(), 0u);
}

TEST_F(ApplicationTest, WheelActsAsArrowKeysWhateverWasHeldWithTheLastKey) {
  // Leaves Shift as the state of the last key. If the wheel reused that state, its arrows could
  // map to other actions.
  Press({CHAR_TAB, EFI_LEFT_SHIFT_PRESSED});
  TurnWheel(2);
  TurnWheel(-1);
  EXPECT_THAT(page_.actions,
              ElementsAre(ACTION_PREVIOUS_FIELD, ACTION_DOWN, ACTION_DOWN, ACTION_UP));
}

TEST_F(ApplicationTest, MainLoopFinishesTheTurnInWhichItIsToldToQuit) {
  // Both requests are made while the key is being handled, early in the turn. The page must still
  // be reshown and the form checked once, and the reshow request cleared.
  page_.on_event = [](const std::string&) {
    App().RequestPageReshow();
    App().Quit();
  };
  machine_.keyboard().Strike(fake::kEscape);
  App().Run();
  EXPECT_EQ(host_.reshows, 1);
  EXPECT_EQ(host_.form_checks, 1);
  EXPECT_FALSE(App().IsPageReshowRequested());
}

TEST_F(ApplicationTest, ClosingAnInnerModalLoopLeavesTheOuterOneRunning) {
  std::string trace;
  page_.on_event = [&](const std::string&) {
    const char key = static_cast<char>(App().GetLastKey().character);
    trace += key;
    if (key == 'q') App().QuitModal();
    if (key == 'm') {
      App().RunModalLoop();
      // Written only after the inner loop has returned, so the bracket marks where it closed.
      trace += ')';
    }
  };
  App().RequestPageReshow();
  // 'm' opens the inner loop, which reads 'a' and is closed by the first 'q'. The outer loop then
  // reads 'b' and ends at the second 'q'.
  machine_.keyboard().Script(u"maqbq");
  App().RunModalLoop();
  EXPECT_EQ(trace, "maq)bq");
  // Modal loops leave the pending reshow request and the form alone.
  EXPECT_EQ(host_.reshows + host_.form_checks, 0);
}

TEST_F(ApplicationTest, ExitRequestMakesAModalLoopOneTurn) {
  // Set before the loop starts, yet one turn is still run and the key is handled. Nothing here
  // calls QuitModal, so the request alone ends the loop.
  App().SetModalLoopExitRequest(true);
  machine_.keyboard().Strike(u'a');
  App().RunModalLoop();
  EXPECT_THAT(page_.actions, ElementsAre(ACTION_LETTER));
}

TEST_F(ApplicationTest, TimerFiresEveryPeriodUntilRemoved) {
  int tick = 0;
  std::vector<int> fired;
  // Periods count ticks of 100 ms. A period of 3 fires at ticks 3, 6 and 9, and the removal after
  // tick 10 prevents the one at 12.
  const TimerHandle handle = Timers().AddCallbackTimer([&] { fired.push_back(tick); }, 3);
  Timers().AddCallbackTimer([] { FAIL() << "a period of 0 never ends"; }, 0);
  // Neither handle belongs to a timer, and removing them must not disturb the real one.
  Timers().RemoveTimer(TimerHandle::kNone);
  Timers().RemoveTimer(TimerHandle{12345});
  for (tick = 1; tick <= 20; ++tick) {
    RunFor(100ms);
    if (tick == 10) Timers().RemoveTimer(handle);
  }
  EXPECT_THAT(fired, ElementsAre(3, 6, 9));
}

TEST_F(ApplicationTest, TimersCatchUpAfterALongTurnAndEndWithTheirView) {
  int fired = 0;
  Timers().AddCallbackTimer([&] { ++fired; }, 2, &page_.GetView());
  Timers().AddViewTimer(page_.GetView(), 10, 7);
  // Ten whole ticks pass in one turn: the timer with period 2 fires five times, the one with
  // period 10 once.
  machine_.clock().Advance(1050ms);
  Turn();
  EXPECT_EQ(fired, 5);
  EXPECT_THAT(log_.Take(), ElementsAre("page timer 7"));

  // At the twentieth tick the view timer removes the page. The callback timer fires five more
  // times up to then and ends with the page it was tied to.
  page_.on_event = [this](const std::string&) { page_.GetView().RemoveFromParent(); };
  RunFor(3s);
  EXPECT_EQ(fired, 10);
  EXPECT_THAT(log_.Take(), ElementsAre("page timer 7"));
}

TEST_F(ApplicationTest, TimerThatOpensAModalLoopCausesNoBurstOfTicks) {
  int ticks = 0;
  int dialogs = 0;
  Timers().AddCallbackTimer([&] { ++ticks; }, 1);
  Timers().AddCallbackTimer(
      [&] {
        // The timer keeps its period after the dialog closes, but only its first call opens one.
        if (++dialogs > 1) return;
        machine_.clock().After(1s, [] { App().QuitModal(); });
        App().RunModalLoop();
        // The timer must not fire again inside the loop that its own callback is running.
        EXPECT_EQ(dialogs, 1);
      },
      2);
  // Three ticks are due at once, and the second of them opens the dialog.
  machine_.clock().Advance(340ms);
  Turn();
  Turn();
  // The clock moved 340 ms and then 1 s in the dialog, 1340 ms in all, which is 13 ticks. Ticks
  // handled inside the dialog are not repeated afterwards.
  EXPECT_EQ(ticks, 13);
}

TEST_F(ApplicationTest, ListenersRunOncePerFlushYoungestFirst) {
  std::string trace;
  CDeferredListener follower{[&] { trace += 'f'; }};
  CDeferredListener older{[&] {
    trace += 'o';
    follower.Trigger();
  }};
  auto doomed = std::make_unique<CDeferredListener>([&] { trace += 'd'; });
  CDeferredListener younger{[&] {
    trace += 'y';
    doomed.reset();
  }};
  // The order of triggering does not matter, and triggering older twice runs it once. younger goes
  // first and destroys doomed, so 'd' never appears; older then triggers follower, which still
  // gets its run.
  for (CDeferredListener* listener : {&older, doomed.get(), &younger, &older}) listener->Trigger();
  Turn();
  Turn();
  EXPECT_EQ(trace, "yof");
}

TEST_F(ApplicationTest, ListenerThatNeverSettlesGoesOnInTheNextTurn) {
  CView& view = page_.GetView();
  // Each run changes the width and so triggers the listener again. A turn must cut this off after
  // some runs instead of hanging.
  view.AddListener(ViewChange::kResized, [&] { view.SetWidth(view.GetWidth() + 1); });
  view.SetWidth(1);
  Turn();
  const int after_one_turn = view.GetWidth();
  Turn();
  // More than 2 means the listener ran at least twice within the turn.
  EXPECT_GT(after_one_turn, 2);
  EXPECT_GT(view.GetWidth(), after_one_turn);
}

TEST(ClockTest, CountsMillisecondsWithoutOverflow) {
  // 4.5 billion counts at 3 billion a second are 1.5 s. In the next case, multiplying the whole
  // count by 1000 first would overflow 64 bits; in the last, even the remainder of 2^60 times 1000
  // would.
  EXPECT_EQ(GetTickMs(4'500'000'000, 3'000'000'000), 1500U);
  EXPECT_EQ(GetTickMs(UINT64_MAX, 3'000'000'000), 6'148'914'691'236U);
  EXPECT_EQ(GetTickMs(uint64_t{3} << 60, uint64_t{1} << 61), 1500U);
}

}  // namespace
}  // namespace toolkit

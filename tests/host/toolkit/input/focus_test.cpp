/*
 * Checks the ordered chain of focus members and the way keys travel from the focused view. Three
 * probes in a list inside a page write focus changes and keys to one shared log, and the tests
 * compare that log or the order in which navigation visits the members. The log must be emptied
 * after any step whose events are not under test, because walking the chain moves the focus too.
 */
#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/runtime/compositor.h"
#include "tests/host/toolkit/probe.h"
#include "tests/support/toolkit_fixture.h"

namespace toolkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FocusTest : public ToolkitTest {
 protected:
  // Every test starts with a_ focused, b_ a disabled member and an empty log.
  FocusTest() : ToolkitTest{{320, 240}} {
    Focus().AddMember(*a_, true);
    Focus().AddMember(*b_, false);
    Focus().AddMember(*c_, true);
    Focus().FocusFirst();
    log_.Take();
  }

  CView* AddItem(const char* name) { return &list_.GetView().Add<Probe>(name, log_).GetView(); }

  // The enabled members, in order.
  static std::vector<CView*> Chain() {
    std::vector<CView*> views;
    for (CView* view = Focus().Navigate(FocusTarget::kFirstEnabled); view;
         view = Focus().Navigate(FocusTarget::kNext)) {
      Focus().SetFocus(view);
      views.push_back(view);
    }
    return views;
  }

  EventLog log_;
  Probe& page_ = Desktop().Add<Probe>("page", log_);
  Probe& list_ = page_.GetView().Add<Probe>("list", log_);
  CView* a_ = AddItem("a");
  CView* b_ = AddItem("b");
  CView* c_ = AddItem("c");
};

TEST_F(FocusTest, NavigationSkipsDisabledMembersAndDoesNotWrap) {
  EXPECT_EQ(Focus().Navigate(FocusTarget::kNext), c_);
  EXPECT_EQ(Focus().Navigate(FocusTarget::kPrevious), nullptr);
  // A disabled member cannot take the focus, so a_ keeps it.
  Focus().SetFocus(b_);
  EXPECT_EQ(Focus().Navigate(FocusTarget::kCurrent), a_);

  // Adding a member again changes its enabled state but not its place: a_ is still first and c_
  // last.
  Focus().AddMember(*b_, true);
  Focus().AddMember(*a_, false);
  Focus().AddMember(*c_, false);
  EXPECT_EQ(Focus().Navigate(FocusTarget::kFirst), a_);
  EXPECT_EQ(Focus().Navigate(FocusTarget::kLast), c_);
  EXPECT_EQ(Focus().Navigate(FocusTarget::kFirstEnabled), b_);
  EXPECT_EQ(Focus().Navigate(FocusTarget::kLastEnabled), b_);
  // The focused a_ is now disabled, so the first call moves the focus to b_. The second finds
  // nothing to do, hence a single pair of log lines.
  Focus().EnsureFocus();
  Focus().EnsureFocus();
  EXPECT_THAT(log_.Take(), ElementsAre("a out", "b in"));
}

TEST_F(FocusTest, RunsAreInsertedReorderedAndRemoved) {
  CView* x = AddItem("x");
  CView* y = AddItem("y");
  // x is not a member itself, so there is no place to insert after and y stays out.
  Focus().InsertAfter(*x, std::array{y});
  EXPECT_THAT(Chain(), ElementsAre(a_, c_));
  Focus().InsertAfter(*a_, std::array{x, y});
  EXPECT_THAT(Chain(), ElementsAre(a_, x, y, c_));
  Focus().Reorder(std::array{y, x});
  EXPECT_THAT(Chain(), ElementsAre(a_, y, x, c_));

  Focus().SetFocus(x);
  // Chain and SetFocus have both logged focus changes, which would hide what RemoveRun does.
  log_.Take();
  Focus().RemoveRun(*a_, std::array{y, x});
  EXPECT_THAT(log_.Take(), ElementsAre("x out"));
  EXPECT_THAT(Chain(), ElementsAre(a_, c_));
}

TEST_F(FocusTest, KeyClimbsUntilItIsUsed) {
  Press(u'x');
  EXPECT_THAT(log_.Take(), ElementsAre("a key", "list key", "page key"));
  list_.uses_keys = true;
  // A forwarded key goes to b_ in place of a_, although b_ is disabled, and stops climbing at
  // list_, which now uses it.
  a_->SetForwardKeys(true);
  Press(u'x');
  EXPECT_THAT(log_.Take(), ElementsAre("b key", "list key"));

  CCompositor::GetInstance().SetCurrentPageView(&page_.GetView());
  // Without a focused view the key goes straight to the current page view.
  Focus().DropFocus(*a_);
  Press(u'x');
  EXPECT_THAT(log_.Take(), ElementsAre("a out", "page key"));
}

TEST_F(FocusTest, ViewThatMovesTheFocusWhileLosingItLeavesOneViewFocused) {
  // b_ has to be enabled, or the nested SetFocus in the callback would be refused and nothing
  // would be tested.
  Focus().AddMember(*b_, true);
  a_->GetHandlerAs<Probe>()->on_event = [this](const std::string&) { Focus().SetFocus(b_); };
  Focus().SetFocus(c_);
  // The inner request is carried out first and then undone, so the outer request for c_ wins and
  // every "in" but the last has its "out".
  EXPECT_THAT(log_.Take(), ElementsAre("a out", "b in", "b out", "c in"));
}

TEST_F(FocusTest, ClearingTellsTheFocusedViewUnlessTheApplicationQuits) {
  Focus().Clear();
  EXPECT_THAT(log_.Take(), ElementsAre("a out"));
  Focus().AddMember(*c_, true);
  Focus().FocusFirst();
  // After Quit, c_ is dropped without hearing of it: the log holds no "c out", yet the chain is
  // empty.
  App().Quit();
  Focus().Clear();
  EXPECT_THAT(log_.Take(), ElementsAre("c in"));
  EXPECT_THAT(Chain(), IsEmpty());
}

}  // namespace
}  // namespace toolkit

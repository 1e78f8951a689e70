#include "gui/toolkit/views/view.h"

#include "tests/host/toolkit/probe.h"
#include "tests/support/toolkit_fixture.h"

namespace toolkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ColumnLayout : public CLayout {
 public:
  void Layout(CView& view) override {
    ++runs;
    int y = 0;
    for (CView& child : view.Children()) {
      if (!child.GetVisible() || child.GetExcludeFromLayout()) continue;
      child.SetY(y);
      y += child.GetHeight();
    }
  }
  void OnChildRemoved(CView& /*view*/, CView& child) override { removed_id = child.GetId(); }

  int runs = 0;
  uint32_t removed_id = 0;
};

class ViewTest : public ToolkitTest {
 protected:
  ViewTest() : ToolkitTest{{320, 240}} {}

  CView& AddFocusable(CView& parent, const char* name) {
    CView& view = parent.Add<Probe>(name, log_).GetView();
    view.SetFocusable(true);
    view.SetEnabled(true);
    return view;
  }

  EventLog log_;
};

TEST_F(ViewTest, LivesWhileItsParentOrSomeoneElseHoldsIt) {
  CView& parent = Desktop().AddView();
  const Weak<Probe> handler{&parent.Add<Probe>("a", log_)};
  const Weak<CView> grandchild{&handler->GetView().AddView()};
  {
    const Ref<CView> held{grandchild};
    parent.RemoveFromParent();
    EXPECT_FALSE(handler);
    EXPECT_EQ(grandchild->GetParent(), nullptr);
  }
  EXPECT_FALSE(grandchild);
}

TEST_F(ViewTest, HandlersAreCastByTheirClassChain) {
  CView& view = Desktop().Add<CControl>().GetView();
  CView& inner = view.Add<Probe>("a", log_).GetView().AddView();
  EXPECT_EQ(view.GetHandlerAs<CWidget>(), view.GetHandler());
  EXPECT_EQ(view.GetHandlerAs<Probe>(), nullptr);
  EXPECT_EQ(Desktop().Add<CWidget>().As<CControl>(), nullptr);
  EXPECT_EQ(inner.FindAncestor<CControl>(), view.GetHandler());
}

TEST_F(ViewTest, ReordersChildren) {
  CView& parent = Desktop().AddView();
  for (const uint32_t id : {1, 2, 3, 4}) parent.AddView().SetId(id);
  const auto order = [&] {
    std::vector<uint32_t> ids;
    for (const CView* view = parent.GetLastChild(); view; view = view->GetPrevSibling()) {
      ids.insert(ids.begin(), view->GetId());
    }
    return ids;
  };
  parent.FindById(1)->BringToFront();
  parent.FindById(3)->SendToBack();
  EXPECT_THAT(order(), ElementsAre(3, 2, 4, 1));
  parent.ReorderChildren(std::array{parent.FindById(4), parent.FindById(3)});
  EXPECT_THAT(order(), ElementsAre(2, 1, 4, 3));
}

TEST_F(ViewTest, LayoutAndAutoSizeFollowTheChildren) {
  CView& column = Desktop().AddView();
  column.SetAutoSize(true);
  column.SetExtraWidth(4);
  auto& layout = column.SetLayout<ColumnLayout>();
  CView& first = AddBox(column, {0, 0, 100, 10});
  CView& second = AddBox(column, {0, 0, 50, 20});
  CView& third = AddBox(column, {0, 0, 50, 30});
  EXPECT_EQ(column.GetBounds(), (gfx::Rect{0, 0, 104, 60}));

  second.SetVisible(false);
  EXPECT_EQ(third.GetY(), 10);
  EXPECT_EQ(column.GetHeight(), 40);

  first.SetId(9);
  column.RemoveChild(first);
  EXPECT_EQ(layout.removed_id, 9U);
  EXPECT_EQ(column.GetBounds(), (gfx::Rect{0, 0, 54, 30}));
}

TEST_F(ViewTest, LongListIsLaidOutAFewTimesPerChange) {
  CView& column = Desktop().AddView();
  column.SetAutoHeight(true);
  auto& layout = column.SetLayout<ColumnLayout>();
  for (int row = 0; row < 500; ++row) AddBox(column, {0, 0, 100, 10});
  layout.runs = 0;
  column.GetFirstChild()->SetHeight(20);
  EXPECT_EQ(column.GetHeight(), 5010);
  EXPECT_LE(layout.runs, 3);
}

TEST_F(ViewTest, AlignmentFollowsBothSizes) {
  CView& parent = AddBox(Desktop(), {0, 0, 101, 100});
  CView& child = AddBox(parent, {0, 0, 50, 10});
  child.SetHAlign(Align::kCenter);
  child.SetVMargin(5);
  child.SetVAlign(Align::kEnd);
  EXPECT_EQ(child.GetAbsPosition(), (gfx::Point{25, 85}));
  parent.SetWidth(200);
  child.SetHeight(20);
  EXPECT_EQ(child.GetAbsPosition(), (gfx::Point{75, 75}));
}

TEST_F(ViewTest, AutoSizeAroundAnEndAlignedChildComesToAStop) {
  CView& parent = AddBox(Desktop(), {0, 0, 100, 100});
  parent.SetAutoWidth(true);
  CView& child = AddBox(parent, {0, 0, 50, 10});
  child.SetHMargin(-5);
  child.SetHAlign(Align::kEnd);
  EXPECT_LT(parent.GetWidth(), 200);
}

TEST_F(ViewTest, FollowsItsAnchorAndStaysInItsClip) {
  CView& window = AddBox(Desktop(), {10, 10, 110, 110});
  window.SetClipChildren(true);
  CView& anchor = AddBox(window, {20, 20, 30, 30});
  window.SetContentAnchor(&anchor);
  CView& child = AddBox(window, {1, 2, 11, 12}, gfx::kWhite);
  EXPECT_EQ(PixelAt(31, 32), gfx::kWhite);
  anchor.SetX(70);
  EXPECT_EQ(child.GetAbsPosition(), (gfx::Point{81, 32}));
  EXPECT_EQ(PixelAt(31, 32), gfx::kBlack);

  child.SetKeepInClip(true);
  child.SetWidth(50);
  EXPECT_EQ(child.GetBounds().right, 110);
}

TEST_F(ViewTest, HitTestFindsTheTopmostViewThatTakesThePointer) {
  CView& parent = AddBox(Desktop(), {10, 10, 60, 60});
  CView& below = AddBox(parent, {0, 0, 100, 20});
  CView& above = AddBox(parent, {0, 0, 20, 20});
  below.SetPointerEnabled(true);
  const auto hit = [](int x, HitMode mode) { return Desktop().HitTest({x, 15}, mode); };

  EXPECT_EQ(hit(15, HitMode::kAnyView), &above);
  EXPECT_EQ(hit(15, HitMode::kPointerEnabled), &below);
  EXPECT_EQ(hit(90, HitMode::kPointerEnabled), &below);
  EXPECT_EQ(hit(-1, HitMode::kPointerEnabled), nullptr);
  parent.SetClipChildren(true);
  EXPECT_EQ(hit(90, HitMode::kPointerEnabled), &Desktop());
  below.SetVisible(false);
  EXPECT_EQ(hit(15, HitMode::kPointerEnabled), &Desktop());
}

TEST_F(ViewTest, ListenerHearsTheChangesThatShareABitWithItsMask) {
  CView& view = Desktop().AddView();
  int calls = 0;
  const CDeferredListener& listener = view.AddListener(ViewChange::kYChanged, [&] { ++calls; });
  const auto hears = [&](auto change) {
    change();
    Turn();
    return std::exchange(calls, 0) == 1;
  };
  EXPECT_TRUE(hears([&] { view.SetY(5); }));
  EXPECT_FALSE(hears([&] { view.SetY(5); }));
  EXPECT_FALSE(hears([&] { view.SetX(5); }));
  EXPECT_TRUE(hears([&] { view.AddView().SetX(1); })) << "moving a child lays the view out";
  view.RemoveListener(listener);
  EXPECT_FALSE(hears([&] { view.SetY(6); }));

  view.AddListener(ViewChange::kXChanged, [&] {
    view.RemoveFromParent();
    calls = view.GetX();
  });
  EXPECT_TRUE(hears([&] { view.SetX(1); })) << "a listener may remove its view";
}

TEST_F(ViewTest, FocusSearchPrefersTheScopeAndSkipsWhatCannotBeUsed) {
  CView& list = Desktop().AddView();
  AddFocusable(list, "disabled").SetEnabled(false);
  CView& hidden = list.AddView();
  AddFocusable(hidden, "inside hidden");
  hidden.SetVisible(false);
  CView& row = list.AddView();
  CView& a = AddFocusable(row, "a");
  CView& b = AddFocusable(row, "b");

  EXPECT_EQ(CView::FindFirstFocusable(&list), &a);
  EXPECT_EQ(CView::FindLastFocusable(&list), &b);
  EXPECT_EQ(CView::FindLastFocusable(&hidden), nullptr);
  row.SetFocusScope(&b);
  EXPECT_EQ(CView::FindFirstFocusable(&list), &b);
  row.SetFocusScope(&list);
  EXPECT_EQ(CView::FindFirstFocusable(&list), &a);
}

TEST_F(ViewTest, SelectionMovesToTheEndOfTheFocusScopes) {
  CView& list = Desktop().AddView();
  CView& row = list.AddView();
  CView& a = AddFocusable(row, "a");
  CView& b = AddFocusable(row, "b");
  list.SetFocusScope(&row);
  row.SetFocusScope(&a);
  list.UpdateSelection();
  EXPECT_THAT(log_.Take(), IsEmpty());

  list.SetTrackSelection(true);
  list.UpdateSelection();
  row.SetFocusScope(&b);
  list.UpdateSelection();
  EXPECT_THAT(log_.Take(), ElementsAre("a selected", "a unselected", "b selected"));
}

TEST_F(ViewTest, NotifiesTheNearestHandlerAboveOrAllBelow) {
  Probe& outer = Desktop().Add<Probe>("outer", log_);
  Probe& inner = outer.GetView().Add<Probe>("inner", log_);
  inner.GetView().AddView().AddView().NotifyAncestors(CMD_UP);
  outer.GetView().NotifyTree(CMD_EXPAND);
  EXPECT_THAT(inner.notices, ElementsAre(CMD_UP, CMD_EXPAND));
  EXPECT_THAT(outer.notices, ElementsAre(CMD_EXPAND));
}

}  // namespace
}  // namespace toolkit

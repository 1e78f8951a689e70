#include "gui/toolkit/widgets/control.h"

#include "gui/toolkit/runtime/layout_scale.h"
#include "tests/host/toolkit/probe.h"
#include "tests/support/toolkit_fixture.h"

namespace toolkit {
namespace {

using testing::ElementsAre;

constexpr EFI_GUID kSomeGuid = "11111111-2222-3333-4444-555555555555"_guid;

class PlainButton : public CControl {
 public:
  using Base = CControl;
  using CControl::AnchorChild;
  using CControl::AnchorChild2;
  using CControl::CControl;

  void OnClick(const PointerEvent& /*event*/) override {
    if (CanReport()) ReportEvent(EventCode::kActivated);
    UpdateLook();
  }
};

class ControlTest : public ToolkitTest {
 protected:
  ControlTest() : ToolkitTest{{320, 240}} { SetLayoutScale(kDesignWidth, kDesignHeight); }

  PlainButton& AddButton(CView& parent, int y = 0) {
    return AddControl<PlainButton>(
        parent, {{PropY, y}, {PropWidth, 100}, {PropHeight, 30}, {PropFocusable, true}});
  }

  EventLog log_;
  Probe& container_ = Desktop().Add<Probe>("container", log_, gfx::Rect{0, 0, 320, 240});
};

TEST_F(ControlTest, BareWidgetDrawsARoundedFrameInsideItsInset) {
  CWidget& widget = Desktop().Add<CWidget>();
  widget.GetView().SetSize(100, 60);
  EXPECT_EQ(widget.GetContentView().GetBounds(), (gfx::Rect{30, 30, 70, 30}));

  // The border is centred on the edge, and the background covers its inner half.
  EXPECT_EQ(PixelAt(50, 30), 0xff808080);
  for (const gfx::Point outside : {gfx::Point{8, 30}, {91, 30}, {50, 8}, {50, 51}, {9, 9}}) {
    EXPECT_EQ(PixelAt(outside.x, outside.y), gfx::kBlack);
  }
  for (const gfx::Point border : {gfx::Point{9, 30}, {90, 30}, {50, 9}, {50, 50}}) {
    EXPECT_NEAR(gfx::RedOf(PixelAt(border.x, border.y)), 0x20, 2);
  }
  EXPECT_LT(gfx::RedOf(PixelAt(10, 10)), 0x20);
  EXPECT_GE(gfx::RedOf(PixelAt(12, 12)), 0x80);
}

TEST_F(ControlTest, ShadowShowsOnlyOutsideTheFrame) {
  CView& view = AddBox(Desktop(), {0, 0, 100, 60}, gfx::kWhite).Add<CWidget>().GetView();
  view.SetSize(100, 60);
  view.SetDrawShadow(true);
  EXPECT_LT(gfx::RedOf(PixelAt(7, 30)), 0xf0);
  EXPECT_EQ(PixelAt(50, 30), gfx::kWhite);
}

TEST_F(ControlTest, DownKeyAndWheelReachTheContainerAsCommands) {
  PlainButton& a = AddButton(container_.GetView());
  PlainButton& b = AddButton(container_.GetView());
  PlainButton& c = AddButton(container_.GetView());
  b.SetState(ControlState::kDisabled);
  b.RegisterFocus();
  Focus().FocusFirst();
  EXPECT_EQ(LastFocusedView(), &a.GetView());
  EXPECT_EQ(Focus().Navigate(FocusTarget::kNext), &c.GetView());

  MoveTo({300, 200});
  Press(SCAN_DOWN);
  TurnWheel(1);
  Press(fake::kTab);
  Press(fake::kEnter);
  EXPECT_THAT(container_.notices, ElementsAre(NOTIFY_FOCUS_IN, CMD_DOWN, CMD_DOWN, CMD_NEXT_FIELD));
  EXPECT_THAT(container_.actions, ElementsAre(ACTION_SELECT));
}

TEST_F(ControlTest, FocusTravelsThroughEnclosingControlsAndHoverDoesNot) {
  PlainButton& outer = AddButton(container_.GetView());
  PlainButton& inner = AddButton(outer.GetContentView(), 10);
  Focus().SetFocus(&inner.GetView());
  MoveTo({5, 15});
  EXPECT_THAT(container_.notices, ElementsAre(NOTIFY_FOCUS_IN));
  MoveTo({5, 5});
  MoveTo({6, 5});
  MoveTo({200, 5});
  EXPECT_THAT(container_.notices, ElementsAre(NOTIFY_FOCUS_IN, NOTIFY_HOVER, NOTIFY_LEAVE));
}

TEST_F(ControlTest, LookWithoutAColourKeepsTheOneThatIsShown) {
  PlainButton& button = AddButton(Desktop());
  const auto colors = [&] {
    button.UpdateLook();
    return std::pair{button.Frame().border_color, button.Frame().background_color};
  };
  EXPECT_EQ(colors(), std::pair(0xffffffffU, 0x33ffffffU));
  Focus().FocusFirst();
  MoveTo({5, 5});
  EXPECT_EQ(colors(), std::pair(0xffffffffU, 0x33ffffffU));
  MoveTo({200, 5});
  EXPECT_EQ(colors(), std::pair(0xff1cecfeU, 0x33ffffffU));
  button.SetState(ControlState::kDisabled);
  EXPECT_EQ(colors(), std::pair(0xff1cecfeU, 0x0cffffffU));
}

TEST_F(ControlTest, PropertiesAreScaledOnceAndSpacingsNotAtAll) {
  SetLayoutScale(1920, 1080);
  constexpr LayoutProperty kFirst[] = {
      {PropX, -512},         {PropHeight, 100},         {PropMarginX, 8},
      {PropFontSize, 20},    {PropListSpacing, 10},     {PropHoverFillColor, 0x11223344},
      {PropText, u"Boot"},   {PropFontGuid, kSomeGuid}, {PropHoverImageFile, kSomeGuid},
      {PropTextId3, 0x1234}, {PropFocusImageId, 7},     {PropDrawBorder, true},
  };
  CControl& control = Desktop().Add<CControl>();
  control.ApplyProperties(ScaleProperties(kFirst));
  const ControlStyle& style = control.Style();
  EXPECT_EQ(control.GetView().GetBounds(), (gfx::Rect{-960, 0, -960, 140}));
  EXPECT_EQ(control.GetContentView().GetX(), 15);
  EXPECT_TRUE(control.GetView().GetDrawBorder());
  EXPECT_EQ(style.font_size, 28);
  EXPECT_EQ(style.container.list_spacing, 10);
  EXPECT_EQ(style.text, u"Boot");
  EXPECT_EQ(style.image.hover.file, kSomeGuid);
  EXPECT_EQ(style.texts[3].id, 0x1234);

  control.ApplyProperties({});
  EXPECT_TRUE(style.text.empty() && !style.font_guid && !style.image.hover.IsSet());
  EXPECT_EQ(style.fill_color.hover, 0x11223344U);
  EXPECT_EQ(style.image.focused.id, 7);
  EXPECT_EQ(style.image.focused.package, kGuiResourcePackage);
}

TEST(PropertyValueTest, GivesARecordOnlyAsItsOwnType) {
  static constexpr gfx::Point kRecord{1, 2};
  constexpr PropertyValue kValue{&kRecord};
  EXPECT_EQ(kValue.Record<gfx::Point>(), &kRecord);
  EXPECT_EQ(kValue.Record<gfx::Rect>(), nullptr);
  EXPECT_EQ(kValue.Int(), 0);
}

TEST_F(ControlTest, ReportsNothingOnceItsItemIsGone) {
  PlainButton& button = AddButton(Desktop());
  {
    ControlItem item;
    button.SetId(&item);
    Click(button.GetView());
  }
  Click(button.GetView());
  EXPECT_THAT(TakeEventCodes(), ElementsAre(EventCode::kActivated));
}

TEST_F(ControlTest, MayRemoveItselfWhenClicked) {
  const Weak<PlainButton> button{&AddButton(container_.GetView())};
  button->GetView().SetBackColor(gfx::kWhite);
  button->SetEventCallback(
      [&](ControlItem*, ControlEvent&) { button->GetView().RemoveFromParent(); });
  Focus().FocusFirst();
  EXPECT_EQ(PixelAt(50, 15), gfx::kWhite);
  Click({50, 15});
  Press(SCAN_DOWN);
  EXPECT_FALSE(button);
  EXPECT_EQ(LastFocusedView(), nullptr);
  EXPECT_EQ(PixelAt(50, 15), gfx::kBlack);
}

TEST_F(ControlTest, ScrollsAChildToAnEdgeOfTheViewport) {
  PlainButton& list = AddButton(Desktop(), 50);
  const CView& viewport = list.GetContentView();
  CView& content = AddBox(list.GetContentView(), {0, 0, 500, 500});
  const CView& row = AddBox(content, {300, 200, 320, 210});

  list.AnchorChild(content, row, viewport, 4, Axis::kVertical, Edge::kEnd);
  RunFor(50ms);
  EXPECT_LT(content.GetY(), 0);
  EXPECT_GT(content.GetY(), -60);
  RunFor(60ms);
  EXPECT_EQ(row.GetBounds().bottom, 76);

  list.AnchorChild(content, row, viewport, 4, Axis::kHorizontal, Edge::kStart);
  RunFor(110ms);
  EXPECT_EQ(row.GetAbsPosition(), (gfx::Point{4, 66}));

  // A jump ends the slide that is under way.
  list.AnchorChild(content, content, viewport, 0, Axis::kVertical, Edge::kStart);
  list.AnchorChild2(content, row, viewport, 2, Edge::kStart);
  RunFor(110ms);
  EXPECT_EQ(row.GetAbsY(), 52);
}

}  // namespace
}  // namespace toolkit

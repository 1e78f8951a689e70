/*
 * Runs the toolkit on a fake machine without the setup around it. The constructor opens the
 * desktop on the machine's display and connects its pointer. Each input helper changes a fake
 * device and then takes a turn, which lets the application react and repaints, so a test can check
 * the result at once. Events of controls gather in events_ until TakeEventCodes fetches them.
 */
#include "tests/support/toolkit_fixture.h"

#include <algorithm>
#include <cstdlib>

#include "gui/toolkit/runtime/compositor.h"
#include "platform/uefi/protocol.h"
#include "tests/support/reference_picture.h"

namespace toolkit {
namespace {

constexpr fake::Duration kTurnTime = 10ms;
constexpr int kDragSteps = 4;

void Repaint() { CCompositor::GetInstance().RenderFrame(); }

}  // namespace

ToolkitTest::ToolkitTest(fake::Resolution screen)
    : machine_{{.without = {}, .display_modes = {screen}}} {
  CDesktop& desktop = CDesktop::GetInstance();
  EXPECT_EQ(desktop.Open(*LocateProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>()), EFI_SUCCESS);
  // Without this the cursor would be part of screenshots and pixel counts.
  desktop.GetCursorView().SetVisible(false);
  App().SetPointerProtocol(LocateProtocol<PointerDeviceProtocol>());
  Turn();
}

CView& ToolkitTest::AddBox(CView& parent, const gfx::Rect& place, gfx::Color color) {
  CView& box = parent.AddView();
  box.SetPosition(place.left, place.top);
  box.SetSize(place.Width(), place.Height());
  // Transparent stands for no background: the box's own setting is left alone.
  if (color != gfx::kTransparent) box.SetBackColor(color);
  return box;
}

void ToolkitTest::SetUpControl(CControl& control,
                               std::initializer_list<LayoutProperty> properties) {
  control.SetId(&item_);
  control.ApplyProperties(ScaleProperties({properties.begin(), properties.size()}));
  // Controls set up here share one id and one list, so events of several are told apart only by
  // their contents and order.
  control.SetEventCallback([this](ControlItem*, ControlEvent& event) { events_.push_back(event); });
  control.SetState(ControlState::kNormal);
  control.RegisterFocus();
}

std::vector<EventCode> ToolkitTest::TakeEventCodes() {
  std::vector<EventCode> codes;
  // The exchange empties events_, so the next call returns only what has happened since.
  for (const ControlEvent& event : std::exchange(events_, {})) codes.push_back(event.code);
  return codes;
}

void ToolkitTest::Turn() {
  App().RunOneTurn();
  Repaint();
}

void ToolkitTest::RunFor(fake::Duration duration) {
  const fake::Duration end = machine_.now() + duration;
  while (machine_.now() < end) {
    // The last step is cut to what remains: 25ms pass as 10, 10 and 5, with a turn after each. A
    // duration of 0 takes no turn.
    machine_.clock().Advance(std::min(kTurnTime, end - machine_.now()));
    Turn();
  }
}

void ToolkitTest::Press(fake::Key key) {
  machine_.keyboard().Strike(key);
  Turn();
}

void ToolkitTest::Type(std::u16string_view text) {
  for (const char16_t character : text) Press(character);
}

void ToolkitTest::MoveTo(gfx::Point point) {
  machine_.pointer().MoveTo(point.x, point.y);
  Turn();
}

void ToolkitTest::PressButton(PointerStateCode button) {
  machine_.pointer().SetCode(button);
  Turn();
}

// Moving, pressing and releasing take a turn each, so the application sees them as separate
// states.
void ToolkitTest::Click(gfx::Point point, PointerStateCode button) {
  MoveTo(point);
  PressButton(button);
  ReleaseButton();
}

void ToolkitTest::Drag(gfx::Point from, gfx::Point to) {
  MoveTo(from);
  PressButton();
  for (int step = 1; step <= kDragSteps; ++step) {
    // Multiplying before dividing keeps the steps even in whole numbers: from 0 to 10 they are 2,
    // 5, 7 and 10. The last is exactly `to`, so the button is released there.
    MoveTo({from.x + (to.x - from.x) * step / kDragSteps,
            from.y + (to.y - from.y) * step / kDragSteps});
  }
  ReleaseButton();
}

// The wheel arrives as a button code. Releasing it after each notch makes equal notches separate
// events. Positive counts turn it down, and 0 does nothing.
void ToolkitTest::TurnWheel(int notches) {
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    PressButton(notches > 0 ? PointerStateCode::kWheelDown : PointerStateCode::kWheelUp);
    ReleaseButton();
  }
}

gfx::Point ToolkitTest::CenterOf(const CView& view) {
  return {view.GetAbsX() + view.GetWidth() / 2, view.GetAbsY() + view.GetHeight() / 2};
}

gfx::Color ToolkitTest::PixelAt(int x, int y) {
  // Shows changes that a test has made to views directly, without a turn.
  Repaint();
  return machine_.display().PixelAt(x, y);
}

gfx::Bitmap ToolkitTest::Screenshot() {
  Repaint();
  return machine_.display().Screenshot();
}

gfx::Bitmap ToolkitTest::Screenshot(const gfx::Rect& area) {
  Repaint();
  return machine_.display().Screenshot(area);
}

size_t ToolkitTest::CountPixels(const gfx::Rect& area, gfx::Color color) {
  const gfx::Bitmap picture = Screenshot(area);
  // Counts exact matches only; a blended edge pixel is not included.
  return std::count(picture.Pixels().begin(), picture.Pixels().end(), color);
}

// Tells whether painting only what changed has led to the same screen as painting everything. The
// current screen must be captured first, as the steps below discard it.
testing::AssertionResult ToolkitTest::ScreenEqualsFullRepaint() {
  const gfx::Bitmap shown = Screenshot();

  // A hidden tree loses all its layers.
  CView& root = CDesktop::GetInstance().GetRootView();
  root.SetVisible(false);
  // The frame has to be rendered while the root is hidden. If it were hidden and shown again
  // between two frames, the layers would survive and the comparison would prove little.
  Repaint();
  root.SetVisible(true);
  CCompositor::GetInstance().InvalidateScreen();
  return SamePixels(shown, Screenshot());
}

}  // namespace toolkit

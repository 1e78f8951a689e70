// A fake machine with an open desktop, for tests of views and widgets. The test itself turns the
// loop; every helper that gives input lets the toolkit react and repaint before it returns.
//
// Input that opens a modal loop returns only when that loop ends: script its keys beforehand with
// machine_.keyboard().Script(), or act from machine_.clock().After().
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/desktop.h"
#include "gui/toolkit/widgets/control.h"
#include "tests/fake/machine.h"
#include "tests/support/printers.h"

namespace toolkit {

using namespace std::chrono_literals;

class ToolkitTest : public testing::Test {
 protected:
  explicit ToolkitTest(fake::Resolution screen = {1024, 768});

  static CApplication& App() { return CApplication::GetInstance(); }
  static CFocusManager& Focus() { return CFocusManager::GetInstance(); }
  static CView& Desktop() { return CDesktop::GetInstance().GetView(); }

  // A view without a handler, in one colour.
  static CView& AddBox(CView& parent, const gfx::Rect& place, gfx::Color color = gfx::kTransparent);
  // A control set up as a page would: with these properties, an id, a callback that appends to
  // `events_`, the normal state and, if it is focusable, a place in the focus chain.
  template <class T>
  T& AddControl(CView& parent, std::initializer_list<LayoutProperty> properties = {}) {
    T& control = parent.Add<T>();
    SetUpControl(control, properties);
    return control;
  }
  // The codes of the events since the last call.
  std::vector<EventCode> TakeEventCodes();

  // One turn of the loop, and the repaint that it asks for.
  static void Turn();
  // Turns the loop every 10 ms of virtual time.
  void RunFor(fake::Duration duration);

  void Press(fake::Key key);
  void Type(std::u16string_view text);
  void MoveTo(gfx::Point point);
  void PressButton(PointerStateCode button = PointerStateCode::kLeftButton);
  void ReleaseButton() { PressButton(PointerStateCode::kNeutral); }
  void Click(gfx::Point point, PointerStateCode button = PointerStateCode::kLeftButton);
  void Click(const CView& view) { Click(CenterOf(view)); }
  // In too few steps for a fling to follow.
  void Drag(gfx::Point from, gfx::Point to);
  // Positive notches turn the wheel down.
  void TurnWheel(int notches);
  static gfx::Point CenterOf(const CView& view);

  // These repaint first. The cursor is hidden unless the test shows it.
  gfx::Color PixelAt(int x, int y);
  gfx::Bitmap Screenshot();
  gfx::Bitmap Screenshot(const gfx::Rect& area);
  size_t CountPixels(const gfx::Rect& area, gfx::Color color);
  // Whether drawing and composing everything afresh leaves the screen as it is.
  testing::AssertionResult ScreenEqualsFullRepaint();

  fake::Machine machine_;
  ControlItem item_;
  std::vector<ControlEvent> events_;

 private:
  void SetUpControl(CControl& control, std::initializer_list<LayoutProperty> properties);
};

}  // namespace toolkit

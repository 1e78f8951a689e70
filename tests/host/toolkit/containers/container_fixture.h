// Plain focusable boxes to put into containers.
#pragma once

#include <vector>

#include "tests/support/toolkit_fixture.h"

namespace toolkit {

// Remembers what its children pass up.
class CommandProbe : public CControl {
 public:
  using Base = CControl;
  using CControl::CControl;

  CView* GetChildHost() override { return &GetView(); }
  // Records just the codes that map to an action and does not call the base, so a command recorded
  // here goes no further up. An entry therefore means that the container below left the key
  // unused.
  void OnNotify(NotifyCode code) override {
    if (ActionForCommand(code) != ACTION_NONE) commands.push_back(code);
  }

  std::vector<NotifyCode> commands;
};

class ContainerTest : public ToolkitTest {
 protected:
  CView& AddItem(CControl& container, int width, int height, bool focusable = true) {
    // Adds through the child host, not the container's own view, because a list keeps its rows on
    // a separate content view that scrolls. The host must not be null.
    return AddControl<CControl>(
               *container.GetChildHost(),
               {{PropWidth, width}, {PropHeight, height}, {PropFocusable, focusable}})
        .GetView();
  }

  std::vector<CView*> AddItems(CControl& container, int count, int width, int height) {
    std::vector<CView*> items(count);
    for (CView*& item : items) item = &AddItem(container, width, height);
    return items;
  }

  CommandProbe& AddProbe() {
    return AddControl<CommandProbe>(Desktop(), {{PropWidth, 1024}, {PropHeight, 768}});
  }

  // Lets the slide that the key starts come to its end.
  void PressAndSettle(fake::Key key) {
    Press(key);
    RunFor(150ms);
  }

  static CView* Focused() { return Focus().GetFocusedView(); }
  static gfx::Point PlaceOf(const CView& view) { return {view.GetX(), view.GetY()}; }
};

}  // namespace toolkit

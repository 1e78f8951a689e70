// A handler that writes down what happens to it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/toolkit/views/view_handler.h"

namespace toolkit {

// Lines such as "a click".
struct EventLog {
  // Empties the log as it returns it, so the next expectation sees only later events.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
};

class Probe : public CViewHandler {
 public:
  using Base = CViewHandler;

  // Without a place the probe has no size, which is enough for focus and key tests. The log is
  // kept by reference and must outlive every event the probe records.
  Probe(CView& parent, std::string name, EventLog& log, const gfx::Rect& place = {})
      : CViewHandler{parent}, name_{std::move(name)}, log_{log} {
    GetView().SetPosition(place.left, place.top);
    GetView().SetSize(place.Width(), place.Height());
    GetView().SetPointerEnabled(true);
  }

  void OnLeftDown(const PointerEvent& event) override { Record("down", event); }
  void OnLeftUp(const PointerEvent& event) override { Record("up", event); }
  void OnClick(const PointerEvent& event) override { Record("click", event); }
  void OnReleaseElsewhere(const PointerEvent& event) override { Record("elsewhere", event); }
  void OnThirdButton(const PointerEvent& event) override { Record("third", event); }
  void OnPointerMove(const PointerEvent& event) override { Record("move", event); }
  void OnPointerLeave(const PointerEvent& event) override { Record("leave", event); }
  void OnDrag(const PointerEvent& event) override { Record("drag", event); }
  void OnFocusIn() override { Record("in"); }
  void OnFocusOut() override { Record("out"); }
  void OnSelectionChanged() override {
    Record(GetView().GetSelected() ? "selected" : "unselected");
  }
  void OnTimer(uint32_t timer_id) override { Record("timer " + std::to_string(timer_id)); }

  // Kept apart from the log: notices neither add a line nor run on_event.
  void OnNotify(NotifyCode code) override { notices.push_back(code); }

  bool OnKey(ACTION_CODE action) override {
    actions.push_back(action);
    // The action is stored first, so the callback can already find it in actions.
    Record("key");
    return uses_keys;
  }

  // The answer OnKey gives. While false, the key climbs on to the parent.
  bool uses_keys = false;
  PointerEvent last_event;
  std::vector<ACTION_CODE> actions;
  std::vector<NotifyCode> notices;
  // Called with the event's word alone, without the probe's name.
  std::function<void(const std::string& what)> on_event;

 private:
  // The line is written before the callback runs, so events the callback causes come after it in
  // the log. Events without pointer data reset last_event to an empty one.
  void Record(const std::string& what, const PointerEvent& event = {}) {
    log_.lines.push_back(name_ + " " + what);
    if (on_event) on_event(what);
    // Last, so that a sanitizer sees it if the callback has freed this handler.
    last_event = event;
  }

  std::string name_;
  EventLog& log_;
};

}  // namespace toolkit

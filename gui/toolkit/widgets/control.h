// The base of every widget and container on a page: an item, a state, a value, a style taken from a
// property list, and a callback. It tells its container of hover, focus and navigation keys.

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <variant>

#include "gui/toolkit/animation/animation.h"
#include "gui/toolkit/layouts/axis.h"
#include "gui/toolkit/values/value.h"
#include "gui/toolkit/values/value_descriptor.h"
#include "gui/toolkit/widgets/control_event.h"
#include "gui/toolkit/widgets/control_style.h"
#include "gui/toolkit/widgets/property.h"
#include "gui/toolkit/widgets/widget.h"

namespace toolkit {

enum class ControlState : uint8_t { kNormal = 0, kDisabled = 1, kHidden = 2 };

enum class Edge : uint8_t { kStart, kEnd };

// The command for a navigation key, and the key of such a command (else ACTION_NONE).
std::optional<NotifyCode> CommandForAction(ACTION_CODE action);
ACTION_CODE ActionForCommand(NotifyCode code);

class CControl : public CWidget {
 public:
  using Base = CWidget;

  explicit CControl(CView& parent);

  // ---- What a page gives its control

  // Lengths are in pixels. An override calls this first, then picks out its own properties.
  virtual void ApplyProperties(PropertyList properties);
  ControlStyle& Style() { return style_; }
  const ControlStyle& Style() const { return style_; }

  // The id becomes null when the item is destroyed.
  ControlItem* GetId() const { return id_; }
  void SetId(ControlItem* item) { id_ = item; }
  void SetEventCallback(EventCallback callback);

  ValueType GetValueType() const { return value_type_; }
  virtual void SetValueType(ValueType type) { value_type_ = type; }
  // What the control shows.
  const Value& GetDisplayData() const { return display_data_; }
  virtual void SetDisplayData(Value data);
  // What the control accepts. GetValue<NumberLimits>() is null for another kind of descriptor.
  template <class T>
  const T* GetValue() const {
    return std::get_if<T>(&value_);
  }
  virtual void SetValue(ValueDescriptor value);

  ControlState GetState() const { return state_; }
  virtual void SetState(ControlState state);
  // Makes buttons and switches look disabled while they go on working.
  bool IsGreyed() const { return greyed_; }
  void SetGreyed(bool greyed) {
    if (std::exchange(greyed_, greyed) != greyed) UpdateLook();
  }

  virtual void SetFocusable(bool focusable);
  // Enters a focusable control in the focus chain, enabled if its state is normal.
  virtual void RegisterFocus();
  // Where a container wants its children; null for other controls.
  virtual CView* GetChildHost() { return nullptr; }

  // ---- Behaviour

  // Neither disabled nor hidden.
  bool IsEnabled() const { return state_ == ControlState::kNormal; }
  bool IsHovered() const { return hover_; }
  bool IsFocused() const { return focused_; }
  bool IsSelected() const { return selected_; }
  // By state, hover and focus; greying and selection are the subclass's business.
  Look GetLook() const;

  // Does what a click or Enter means.
  virtual void Activate() {}
  // Gives the frame the colours of the present look. Subclasses call it when the look changes.
  virtual void UpdateLook();

  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerLeave(const PointerEvent& event) override;
  // Sends a navigation key to the container as a command.
  bool OnKey(ACTION_CODE action) override;
  void OnFocusIn() override;
  void OnFocusOut() override;
  // Passes news of the focus up and drops the rest.
  void OnNotify(NotifyCode code) override;
  void OnSelectionChanged() override;

 protected:
  bool HasEventCallback() const { return static_cast<bool>(event_callback_); }
  // Whether there is a callback, an id and a focusable view: what most events require.
  bool CanReport() const;
  // Calls the callback, if there is one, and returns the event as the callback left it.
  ControlEvent ReportEvent(ControlEvent event);
  void ReportEvent(EventCode code, Value data = {});
  // Has a control that is a part of this one report to `listener`.
  void ListenToPart(CControl& part, std::function<void(ControlEvent&)> listener);

  // Of the key being handled.
  static char16_t GetKeyChar();
  static uint16_t GetKeyScanCode();

  // These change the mark and tell no one.
  void SetHovered(bool hover) { hover_ = hover; }
  void SetFocused(bool focused) { focused_ = focused; }

  // Slides `target` until an edge of `reference`, which moves with it, lies `gap` pixels inside the
  // same edge of `anchor`. This is how a container scrolls a child into sight.
  void AnchorChild(CView& target, const CView& reference, const CView& anchor, int gap, Axis axis,
                   Edge edge);
  // The same at once, and vertically.
  void AnchorChild2(CView& target, const CView& reference, const CView& anchor, int gap, Edge edge);
  // Takes a running slide to its end. Call it before measuring what is in sight or scrolling by
  // hand.
  void FinishMove();

 private:
  void ApplyToView(const LayoutProperty& property);
  void ShowCursor(uint16_t image) const;
  void StepMove(double fraction);

  ControlStyle style_;
  Weak<ControlItem> id_;
  EventCallback event_callback_;
  ControlItem item_of_parts_;

  ValueType value_type_ = ValueType::kNone;
  Value display_data_;
  ValueDescriptor value_;

  ControlState state_ = ControlState::kNormal;
  bool hover_ = false;
  bool focused_ = false;
  bool selected_ = false;
  bool greyed_ = false;

  CAnimation move_animation_;
  Weak<CView> move_target_;
  gfx::Point move_start_;
  gfx::Point move_end_;
};

}  // namespace toolkit

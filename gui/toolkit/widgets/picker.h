// The base of the date and the time picker. Closed, it shows its display data, an EFI_TIME, as one
// line. Enter opens three fields with a button above and below each, and "Set" and "Cancel".
//
//   kTimer       With kPickerOpened or kPickerClosed.
//   kActivated   "Set", with the new EFI_TIME; "Cancel", without data.

#pragma once

#include <array>
#include <cstddef>

#include "gui/toolkit/widgets/text_control.h"

namespace toolkit {

class CButton;
class CGridLayout;

class CPicker : public CTextControl {
 public:
  using Base = CTextControl;

  static constexpr size_t kFieldCount = 3;

  explicit CPicker(CView& parent);

  bool IsOpen() const { return open_; }

  void ApplyProperties(PropertyList properties) override;
  void SetDisplayData(Value data) override;
  void SetState(ControlState state) override;
  void UpdateLook() override;

  bool OnKey(ACTION_CODE action) override;
  void OnClick(const PointerEvent& /*event*/) override {}
  void OnReleaseElsewhere(const PointerEvent& event) override;
  void OnNotify(NotifyCode code) override;

 protected:
  using Fields = std::array<int, kFieldCount>;

  struct FieldRange {
    int first;
    int last;
  };

  virtual Fields ReadFields(const EFI_TIME& time) const = 0;
  virtual void WriteFields(const Fields& fields, EFI_TIME& time) const = 0;
  // The range of a field may depend on the others.
  virtual FieldRange RangeOf(size_t field, const Fields& fields) const = 0;
  // Makes the fields agree again after one was stepped.
  virtual void Reconcile(Fields& /*fields*/) const {}

 private:
  CButton& AddButton(std::function<void()> action);
  CButton& AddStepButton(size_t field, int step);
  void ArrangeGrid(PropertyList properties);
  std::array<CView*, kFieldCount + 2> FocusRun() const;

  void Open();
  void Close();
  void Set();
  void Cancel();
  bool OnKeyWhileOpen(ACTION_CODE action);
  bool SwapButtonFocus();
  void StepField(size_t field, int step);
  void ChooseField(size_t field);
  void ShowFields();

  CView& grid_view_;
  CGridLayout& grid_layout_;
  std::array<CButton*, kFieldCount> up_buttons_{};
  std::array<CTextLabel*, kFieldCount> field_labels_{};
  std::array<CButton*, kFieldCount> down_buttons_{};
  CButton* set_button_ = nullptr;
  CButton* cancel_button_ = nullptr;
  gfx::Point field_size_;
  int closed_height_ = 0;

  Fields fields_{};
  size_t current_field_ = 0;
  bool open_ = false;
};

}  // namespace toolkit

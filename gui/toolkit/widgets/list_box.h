// The options of an OptionListValue as a scrolling column of rows, ten at a time. The display data
// is the index of the current option (value type kOptionText). It reports:
//
//   kActivated   A click, Enter, '+' or '-'. The data is the option's index.
//   kDismissed   Esc, or with PropListFlag a click elsewhere.

#pragma once

#include <vector>

#include "gui/toolkit/widgets/control.h"

namespace toolkit {

class CListRow;
class CScrollView;

// The option after or before `index` for ACTION_INCREASE or ACTION_DECREASE, round the ends.
int StepOption(int index, int count, ACTION_CODE action);

class CListBox : public CControl {
 public:
  using Base = CControl;

  explicit CListBox(CView& parent);

  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  CListRow& GetRow(int index) const { return *rows_[index]; }
  int GetFocusedRow() const { return focused_row_; }
  // The highlight follows the list's focus, unless a control that holds it for the list says so.
  void ShowHighlight(bool shown);

  // The list is as high as its first ten rows, unless PropRowAutoHeight is false.
  void ApplyProperties(PropertyList properties) override;
  void SetValue(ValueDescriptor value) override;
  void SetDisplayData(Value data) override;
  CView* GetChildHost() override { return &rows_view_; }

  bool OnKey(ACTION_CODE action) override;
  void OnFocusIn() override;
  void OnFocusOut() override;
  void OnReleaseElsewhere(const PointerEvent& event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 protected:
  // Moves the highlight to the row, or the nearest one that exists, and slides it into sight.
  void Highlight(int index);
  // A click on a row, or Enter.
  virtual void OnRowActivated(uint32_t index);
  virtual void OnRowPressed(uint32_t /*index*/) {}
  bool IsListening() const { return HasEventCallback() && GetView().GetFocusable(); }

 private:
  void StoreColor(const LayoutProperty& property);
  void BuildRows();
  void AddRow(const OptionEntry& option);
  void FitHeight();
  int GetRowWidth() const;
  int GetVisibleRows() const;

  bool MoveByKey(ACTION_CODE action);
  void TurnPage(Edge edge);
  // The edge of the list beyond which a row lies.
  std::optional<Edge> EdgeHiding(int index) const;

  CScrollView& scroll_view_;
  CView& rows_view_;
  std::vector<CListRow*> rows_;
  // Where these are 0 the rows take the list's own colours.
  PerLook<gfx::Color> row_text_color_;
  PerLook<gfx::Color> row_back_color_;
  std::optional<int> fixed_height_;

  int current_index_ = 0;
  int focused_row_ = 0;
  bool highlight_shown_ = false;
  bool dismiss_on_release_ = false;
};

}  // namespace toolkit

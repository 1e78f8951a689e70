// A box that shows the current option of an OptionListValue and drops down a list of all of them.
// The display data is the option's index (value type kOptionText). A choice from the list, '+' and
// '-' are reported as kActivated with the new index; the box shows it once it gets it back.
//
// The list exists only while it is open, and hangs on the desktop, where no container clips it.

#pragma once

#include <vector>

#include "gui/toolkit/widgets/text_control.h"

namespace toolkit {

class CChevron;
class CListBox;

// Whether any combo box shows its list.
bool IsDropDownOpen();

class CComboBox : public CTextControl {
 public:
  using Base = CTextControl;

  explicit CComboBox(CView& parent);
  ~CComboBox() override;

  bool IsOpen() const { return GetList() != nullptr; }
  // Null while the box is closed.
  CListBox* GetList() const;
  void OpenList();
  void CloseList();

  // The list's and the rows' colours are passed on to the list.
  void ApplyProperties(PropertyList properties) override;
  void SetValue(ValueDescriptor value) override;
  void SetDisplayData(Value data) override;
  void SetState(ControlState state) override;
  CView* GetChildHost() override { return &GetContentView(); }
  void UpdateLook() override;

  bool OnKey(ACTION_CODE action) override;
  void OnClick(const PointerEvent& event) override;
  void OnReleaseElsewhere(const PointerEvent& event) override;
  void OnFocusOut() override;
  void OnNotify(NotifyCode /*code*/) override {}
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void ShowCurrentOption();
  void ShowFrame(bool shown);
  void Step(ACTION_CODE action);

  void FillList(CListBox& list) const;
  void PlaceList();
  // The area that the list should not leave at the bottom.
  gfx::Rect GetRoom() const;
  void OnListEvent(const ControlEvent& event);

  CChevron& arrow_;
  Weak<CListBox> list_;
  std::vector<LayoutProperty> list_properties_;
  // Keeps the list at the box while a scroll that was under way comes to rest.
  CAnimation follow_box_;

  int current_index_ = 0;
  bool may_open_above_ = true;
  // From a tag of the options; 0 leaves the style's colours.
  gfx::Color tag_text_color_ = 0;
  gfx::Color tag_fill_color_ = 0;
};

}  // namespace toolkit

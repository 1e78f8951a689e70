// What the push button and the item button share: a face with a picture for each look, a title on
// it, and an icon beside or above the title.

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "gui/toolkit/text/text_label.h"
#include "gui/toolkit/widgets/push_control.h"

namespace toolkit {

// Of the icon, seen from the title.
enum class IconPlacement : uint8_t { kNone = 0, kLeft = 1, kRight = 2, kAbove = 3 };

class CButtonBase : public CPushControl {
 public:
  using Base = CPushControl;

  explicit CButtonBase(CView& parent);

  CTextLabel& GetTitle() const { return title_; }
  CView& GetFaceView() const { return face_; }
  CView& GetIconView() const { return icon_; }
  // Shows `text` and arranges the title and the icon around it.
  void SetTitleText(std::u16string_view text);

  void ApplyProperties(PropertyList properties) override;
  // The title is the data as a text of the control's value type.
  void SetDisplayData(Value data) override;
  CView* GetChildHost() override { return &face_; }
  void UpdateLook() override;

  void OnWidthChanged() override;
  void OnHeightChanged() override;
  void OnSelectionChanged() override;

 protected:
  virtual const ImageSource& IconFor(Look look) const = 0;
  // Changes the focused look for a button that is selected but lacks the focus.
  virtual void ShowOnlySelected() = 0;

 private:
  void ApplyProperty(const LayoutProperty& property);
  bool HasIcon() const;
  void FitTitle(std::u16string_view text, int room);
  void ArrangeSideBySide(std::u16string_view text);
  void ArrangeUnderIcon(std::u16string_view text);
  void ArrangeTitleAlone(std::u16string_view text);
  void ShowLook(Look look, bool only_selected);

  CView& icon_;
  CView& face_;
  CTextLabel& title_;

  IconPlacement icon_placement_ = IconPlacement::kNone;
  int button_width_ = 200;
  int font_size_;
  bool fit_to_title_ = false;
  gfx::Color highlight_color_ = 0;  // Behind the title of a focused button.
  gfx::Color title_back_color_ = 0;
  bool looks_disabled_ = false;
};

}  // namespace toolkit

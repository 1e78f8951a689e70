// The handler that shows a text: every title, value and message of the graphical setup.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "gui/toolkit/text/text_layout.h"
#include "gui/toolkit/theme.h"
#include "gui/toolkit/views/view_handler.h"
#include "platform/base/guid.h"

namespace toolkit {

// The text has the view's foreground colour, and a shadow when the view's DrawShadow is set.
// Only SetText sizes the view, so choose the font, the margins and the width before the text.
class CTextLabel : public CViewHandler {
 public:
  using Base = CViewHandler;

  explicit CTextLabel(CView& parent);

  // Copies the text, and fits the view to it as far as the view's auto-size flags ask.
  void SetText(std::u16string_view text);
  // With its colour escapes.
  const std::u16string& GetText() const { return text_; }

  // A size of 0 or less stands for 12 pixels.
  int GetFontSize() const { return font_size_; }
  void SetFontSize(int size) { Change(font_size_, size); }
  // See FontTable::Find.
  void SetFontGuid(const std::optional<EFI_GUID>& guid) { Change(font_guid_, guid); }
  // Not to be kept: the typeface goes when the fonts are released.
  gfx::Font GetFont() const;

  int GetMarginX() const { return margin_x_; }
  int GetMarginY() const { return margin_y_; }
  void SetMarginX(int margin) { Change(margin_x_, margin); }
  void SetMarginY(int margin) { Change(margin_y_, margin); }
  // Moves the text box to the right; takes pixels off its right.
  void SetIndent(int indent) { Change(indent_, indent); }
  void SetRightInset(int inset) { Change(right_inset_, inset); }

  void SetHAlign(TextAlign align) { Change(h_align_, align); }
  void SetVAlign(TextAlign align) { Change(v_align_, align); }
  void SetWrap(bool wrap) { Change(wrap_, wrap); }
  void SetBreakAtWords(bool at_words) { Change(break_at_words_, at_words); }
  // Ends a line that is cut off, for want of wrapping, in three dots.
  void SetEllipsis(bool ellipsis) { Change(ellipsis_, ellipsis); }
  // A line is font size x spacing + gap pixels high.
  void SetLineSpacing(float factor) { Change(line_spacing_, factor); }
  void SetLineGap(float pixels) { Change(line_gap_, pixels); }

  // Blurs the text in the view's blur style; 0 turns the glow off.
  void SetGlowRadius(int radius) { Change(glow_radius_, radius); }
  void SetShadowSize(int size) { Change(shadow_size_, size); }
  void SetShadowColor(gfx::Color color) { Change(shadow_color_, color); }

  void SetCaretVisible(bool visible) { Change(caret_visible_, visible); }
  size_t GetCaretIndex() const { return caret_index_; }
  void SetCaretIndex(size_t index) { Change(caret_index_, index); }

  // The lines as they are shown at the view's present size.
  const TextLayout& LayOut();
  // The room for a line at the view's present width.
  int GetTextWidth() const { return TextBox(GetView()).Width(); }
  // The lines that the whole text takes at the view's present width.
  size_t GetLineCount() const;

  void Draw(gfx::Canvas& canvas) override;

 private:
  template <class T>
  void Change(T& property, const T& value) {
    if (property == value) return;
    property = value;
    GetView().RequestUpdate();
  }

  TextStyle Style() const;
  gfx::Rect TextBox(const CView& within) const;
  void FitView();
  void DrawShadow(gfx::Canvas& canvas, const gfx::Font& font) const;
  void DrawEllipsis(gfx::Canvas& canvas, const gfx::Font& font);
  void DrawCaret(gfx::Canvas& canvas, const gfx::Font& font) const;

  std::u16string text_;
  TextLayout layout_;
  std::optional<EFI_GUID> font_guid_;
  int font_size_ = 18;
  int margin_x_ = 0;
  int margin_y_ = 0;
  int indent_ = 0;
  int right_inset_ = 0;
  TextAlign h_align_ = TextAlign::kStart;
  TextAlign v_align_ = TextAlign::kCenter;
  bool wrap_ = true;
  bool break_at_words_ = true;
  bool ellipsis_ = false;
  float line_spacing_ = 1;
  float line_gap_ = 4;
  int glow_radius_ = 0;
  int shadow_size_ = 4;
  gfx::Color shadow_color_ = theme::kShadow;
  bool caret_visible_ = false;
  size_t caret_index_ = 0;
};

}  // namespace toolkit

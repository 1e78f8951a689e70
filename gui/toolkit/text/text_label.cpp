#include "gui/toolkit/text/text_label.h"

#include <algorithm>

#include "gui/toolkit/text/font_table.h"
#include "gui/toolkit/text/text_measure.h"
#include "platform/gfx/canvas.h"

namespace toolkit {
namespace {

// Keeps descenders and accents inside an automatic height.
constexpr int kSpareHeight = 4;
constexpr std::u16string_view kEllipsis = u"...";
constexpr int kCaretHeight = 16;
// A shadow is moved and blurred by this much less than its size.
constexpr int kShadowSlack = 2;

}  // namespace

CTextLabel::CTextLabel(CView& parent) : CViewHandler{parent} { GetView().SetDirty(true); }

void CTextLabel::SetText(std::u16string_view text) {
  if (text.empty() && text_.empty()) return;
  text_ = text;
  layout_.SetText(text_);
  FitView();
  GetView().RequestUpdate();
}

gfx::Font CTextLabel::GetFont() const {
  return {FontTable::GetInstance().Find(font_guid_),
          font_size_ > 0 ? font_size_ : gfx::Font::kDefaultSize};
}

const TextLayout& CTextLabel::LayOut() {
  const TextStyle style = Style();
  layout_.LayOut(style, TextBox(GetView()));
  layout_.AlignLines(style.font, h_align_, GetView().GetWidth());
  return layout_;
}

size_t CTextLabel::GetLineCount() const {
  return layout_.TextLineCount(Style(), TextBox(GetView()).Width());
}

void CTextLabel::Draw(gfx::Canvas& canvas) {
  const CView& view = GetView();
  const gfx::Font font = GetFont();
  LayOut();
  if (ellipsis_ && !wrap_) DrawEllipsis(canvas, font);
  if (view.GetDrawShadow()) DrawShadow(canvas, font);
  layout_.TextDrawLines(
      canvas, font, {.color = view.GetForeColor(), .blur = {glow_radius_, view.GetBlurStyle()}});
  if (caret_visible_) DrawCaret(canvas, font);
}

TextStyle CTextLabel::Style() const {
  const LineBreaking wrapped =
      break_at_words_ ? LineBreaking::kWordWrap : LineBreaking::kCharacterWrap;
  const LineBreaking cut =
      break_at_words_ ? LineBreaking::kOneLineAtWord : LineBreaking::kOneLineAtCharacter;
  return {GetFont(), line_spacing_, line_gap_, wrap_ ? wrapped : cut, v_align_};
}

gfx::Rect CTextLabel::TextBox(const CView& within) const {
  return gfx::Rect::FromSize(margin_x_ + indent_, margin_y_,
                             within.GetWidth() - 2 * margin_x_ - right_inset_,
                             within.GetHeight() - 2 * margin_y_);
}

void CTextLabel::FitView() {
  CView& view = GetView();
  const TextStyle style = Style();
  const int shadow = view.GetDrawShadow() ? 2 * shadow_size_ : 0;
  const auto fit_height = [&](const CView& within) {
    // A view that has no width yet still needs room for a line.
    const size_t lines = std::max<size_t>(1, layout_.TextLineCount(style, TextBox(within).Width()));
    const auto block = static_cast<int>(static_cast<float>(lines) * style.LineHeight());
    view.SetHeight(block + 2 * margin_y_ + kSpareHeight + shadow);
  };
  const auto fit_width = [&] {
    view.SetWidth(TextMeasureRun(layout_.Text(), style.font) + 2 * margin_x_ - right_inset_ +
                  shadow);
  };

  if (view.GetAutoSize()) {
    fit_height(view.GetParent() ? *view.GetParent() : view);
    fit_width();
  } else if (view.GetAutoHeight()) {
    fit_height(view);
  } else if (view.GetAutoWidth()) {
    fit_width();
  }
}

void CTextLabel::DrawShadow(gfx::Canvas& canvas, const gfx::Font& font) const {
  const int distance = shadow_size_ - kShadowSlack;
  const gfx::ScopedCanvasState state{canvas};
  canvas.Translate(static_cast<float>(distance), static_cast<float>(distance));
  layout_.DrawInOneColor(canvas, font, {.color = shadow_color_, .blur = {.radius = distance}});
}

// Shortens the laid-out line to make room for the dots.
void CTextLabel::DrawEllipsis(gfx::Canvas& canvas, const gfx::Font& font) {
  if (layout_.Lines().empty() || layout_.Lines().front().end == layout_.Text().size()) return;
  gfx::Rect box = TextBox(GetView());
  box.right -= TextMeasureRun(kEllipsis, font);
  layout_.LayOut(Style(), box);
  if (layout_.Lines().empty()) return;
  if (const auto end = layout_.CaretPosition(font, layout_.Lines().front().end)) {
    canvas.DrawText(kEllipsis, gfx::ToPointF(end->x, end->y), font,
                    {.color = GetView().GetForeColor()});
  }
}

void CTextLabel::DrawCaret(gfx::Canvas& canvas, const gfx::Font& font) const {
  const gfx::Point start{margin_x_ + indent_, margin_y_ + gfx::Round(-font.Metrics().ascent)};
  const auto foot = layout_.Text().empty() ? start : layout_.CaretPosition(font, caret_index_);
  if (!foot) return;
  canvas.FillRect(gfx::Rect::FromSize(foot->x, foot->y - kCaretHeight, 1, kCaretHeight),
                  {.color = GetView().GetForeColor()});
}

}  // namespace toolkit

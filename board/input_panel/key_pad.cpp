#include "board/input_panel/key_pad.h"

#include <algorithm>
#include <span>

#include "platform/gfx/canvas.h"

namespace board {
namespace {

constexpr char16_t kShift = u'\016';

// Widths are counted in halves of an ordinary key.
struct WideKey {
  char16_t character;
  int halves;
  std::u16string_view label;
};

constexpr WideKey kWideKeys[] = {
    {u'\b', 4, u"Back"}, {u'\r', 4, u"Enter"}, {kShift, 4, u"Shift"}, {u' ', 8, u"Space"}};

struct Row {
  std::u16string_view plain;
  std::u16string_view shifted = plain;
};

constexpr Row kDigitRows[] = {{u"789\b"}, {u"456+-"}, {u"1230."}, {u"\r"}};
constexpr Row kTextRows[] = {
    {u"`1234567890-=\b", u"~!@#$%^&*()_+\b"},
    {u"qwertyuiop[]\\\r", u"QWERTYUIOP{}|\r"},
    {u"\016asdfghjkl;'\016", u"\016ASDFGHJKL:\"\016"},
    {u"zxcvbnm,./ ", u"ZXCVBNM<>? "},
};

constexpr int kHalfKeyWidth = 20;
constexpr int kKeyHeight = 36;
constexpr int kBorder = 4;
constexpr int kKeyGap = 2;  // On each side.
constexpr float kKeyRadius = 4;
constexpr int kCharacterSize = 16;
constexpr int kLabelSize = 13;

constexpr gfx::Color kPadColor = 0xff101418;
constexpr gfx::Color kKeyColor = 0xff39424c;
constexpr gfx::Color kWideKeyColor = 0xff262d35;
constexpr gfx::Color kLitKeyColor = 0xff1cecfe;
constexpr gfx::Color kLetterColor = 0xffffffff;

const WideKey* FindWideKey(char16_t character) {
  for (const WideKey& key : kWideKeys) {
    if (key.character == character) return &key;
  }
  return nullptr;
}

void DrawCentered(gfx::Canvas& canvas, std::u16string_view text, const gfx::Rect& area,
                  const gfx::Font& font, gfx::Color color) {
  gfx::Pen pen;
  for (const char16_t character : text) pen.Advance(font.GlyphOf(character));
  // A capital is about two thirds of the font's size high.
  const int baseline = area.top + area.Height() / 2 + font.size / 3;
  canvas.DrawText(text, gfx::ToPointF(area.left + (area.Width() - pen.Pixels()) / 2, baseline),
                  font, {.color = color});
}

}  // namespace

KeyPad::KeyPad(Kind kind) {
  int y = kBorder;
  for (const Row& row : kind == Kind::kDigits ? std::span<const Row>{kDigitRows} : kTextRows) {
    int x = kBorder;
    for (size_t i = 0; i < row.plain.size(); ++i) {
      const WideKey* wide = FindWideKey(row.plain[i]);
      const int width = kHalfKeyWidth * (wide ? wide->halves : 2);
      keys_.push_back({gfx::Rect::FromSize(x, y, width, kKeyHeight), row.plain[i], row.shifted[i]});
      x += width;
    }
    y += kKeyHeight;
  }
  // The last key fills its row.
  keys_.back().area.right = Width() - kBorder;
}

int KeyPad::Width() const {
  int right = 0;
  for (const Key& key : keys_) right = std::max(right, key.area.right);
  return right + kBorder;
}

int KeyPad::Height() const { return keys_.back().area.bottom + kBorder; }

std::optional<char16_t> KeyPad::Press(gfx::Point point) {
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (!keys_[i].area.Contains(point)) continue;
    pressed_ = i;
    const char16_t character = CharacterOf(keys_[i]);
    shift_ = character == kShift && !shift_;
    if (character != kShift) return character;
  }
  return std::nullopt;
}

std::optional<gfx::Bitmap> KeyPad::Draw(const gfx::Typeface* typeface) const {
  auto picture = gfx::Bitmap::Create(Width(), Height());
  if (!picture) return std::nullopt;
  picture->Clear(kPadColor);
  gfx::Canvas canvas{*picture};
  for (size_t i = 0; i < keys_.size(); ++i) {
    const char16_t character = CharacterOf(keys_[i]);
    const WideKey* wide = FindWideKey(character);
    const bool lit = pressed_ == i || (character == kShift && shift_);
    const gfx::Color resting = wide ? kWideKeyColor : kKeyColor;
    const gfx::Rect face = keys_[i].area.Outset(-kKeyGap);
    canvas.FillRoundRect(gfx::ToRectF(face), kKeyRadius, {.color = lit ? kLitKeyColor : resting});
    DrawCentered(canvas, wide ? wide->label : std::u16string_view{&character, 1}, face,
                 {typeface, wide ? kLabelSize : kCharacterSize}, lit ? kPadColor : kLetterColor);
  }
  return picture;
}

}  // namespace board

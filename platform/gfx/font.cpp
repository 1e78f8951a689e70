/*
 * Turns characters into coverage masks and outlines with FreeType. Font clamps its size and
 * forwards to the Face behind its typeface; for a mask, Face looks in its own map first and
 * otherwise loads, checks and renders the glyph, from another living face if it lacks the
 * character itself. All faces share one Family, which lists them and counts the cached bytes of
 * all together, so a purge empties every map at once. A loaded glyph sits in a slot that FreeType
 * reuses, so it is copied out while the LibraryGuard is still held.
 */
#include "platform/gfx/font.h"

#include <freetype/ftoutln.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/instance.h"
#include "platform/gfx/raster/free_type.h"
#include "platform/runtime/library_guard.h"
#include "platform/runtime/spare_stack.h"

namespace gfx {
namespace {

// Checked before a glyph is added, so the total may pass this limit by one glyph.
constexpr size_t kMaxCachedBytes = 2 << 20;
// A damaged font must not make us render a glyph of any size that it likes.
constexpr FT_Pos kMaxGlyphExtent = FT_Pos{4} * Font::kMaxSize * kOutlineUnitsPerPixel;

struct NoGlyph : Glyph {};

// FreeType's y axis points up and ours points down, hence the minus sign.
PointF ToPoint(const FT_Vector* vector) {
  return {static_cast<float>(vector->x) / kOutlineUnitsPerPixel,
          static_cast<float>(-vector->y) / kOutlineUnitsPerPixel};
}

Path ToPath(FT_Outline& outline) {
  using Vector = const FT_Vector*;
  // The lambdas capture nothing, so they convert to FreeType's plain function pointers, and the
  // path travels through the user pointer. Returning anything but 0 would stop the decomposition.
  static constexpr FT_Outline_Funcs kBuilder = {
      .move_to =
          [](Vector to, void* path) {
            static_cast<Path*>(path)->MoveTo(ToPoint(to));
            return 0;
          },
      .line_to =
          [](Vector to, void* path) {
            static_cast<Path*>(path)->LineTo(ToPoint(to));
            return 0;
          },
      .conic_to =
          [](Vector control, Vector to, void* path) {
            static_cast<Path*>(path)->QuadTo(ToPoint(control), ToPoint(to));
            return 0;
          },
      .cubic_to =
          [](Vector first, Vector second, Vector to, void* path) {
            static_cast<Path*>(path)->CubicTo(ToPoint(first), ToPoint(second), ToPoint(to));
            return 0;
          },
      .shift = 0,
      .delta = 0,
  };
  Path path;
  // A failure half way gives an empty path, not the contours read so far.
  return FT_Outline_Decompose(&outline, &kBuilder, &path) == FT_Err_Ok ? path : Path{};
}

// `bitmap_top` counts upwards from the baseline to the top row: with a top of 9 and 12 rows the
// mask runs from y = -9 to 3.
Mask ToMask(const FT_GlyphSlotRec& slot) {
  const FT_Bitmap& bitmap = slot.bitmap;
  Mask mask{Rect::FromSize(slot.bitmap_left, -slot.bitmap_top, static_cast<int>(bitmap.width),
                           static_cast<int>(bitmap.rows))};
  const uint8_t* row = bitmap.buffer;
  // Source rows lie `pitch` bytes apart and may be padded, while the mask's are packed. A blank
  // glyph such as a space has empty bounds, so nothing is copied.
  for (int y = mask.Bounds().top; y < mask.Bounds().bottom; ++y, row += bitmap.pitch) {
    std::memcpy(mask.Row(y), row, bitmap.width);
  }
  return mask;
}

int ValidSize(int size) { return std::clamp(size, 1, Font::kMaxSize); }

}  // namespace

// A FreeType face with the glyphs that were rendered for it, its borrowed ones included.
class Typeface::Face {
 public:
  // The living faces, oldest first.
  struct Family {
    // Not owned: each face adds itself when constructed and removes itself when destroyed.
    std::vector<Face*> faces;
    size_t cached_bytes = 0;

    // Ends every reference that GlyphOf has handed out, for all faces. The maps and the count must
    // be reset together.
    void Purge() {
      for (Face* face : faces) face->glyphs_ = {};
      cached_bytes = 0;
    }
  };

  // Whoever comes or goes changes what the others can borrow, hence the purges.
  explicit Face(FT_Face face) : face_{face} {
    Instance<Family>().faces.push_back(this);
    Instance<Family>().Purge();
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    // Leaving the list comes first, so the purge visits only the faces that stay; it drops what
    // they borrowed from this one.
    if (auto* family = ExistingInstance<Family>()) {
      std::erase(family->faces, this);
      family->Purge();
    }
    const LibraryGuard guard;
    FT_Done_Face(face_);
  }

  // Index 0 is FreeType's missing glyph. Lender calls this while Render or OutlineOf already holds
  // a guard, so guards must be able to nest.
  bool HasGlyph(char32_t code_point) const {
    const LibraryGuard guard;
    return FT_Get_Char_Index(face_, code_point) != 0;
  }

  // Scales from the font's design units. With 1000 units per em, ascender 800, descender -200,
  // height 1100 and size 20, the scale is 0.02: ascent -16, descent 4, leading 2.
  FontMetrics Metrics(int size) const {
    const float scale = static_cast<float>(size) / static_cast<float>(face_->units_per_EM);
    return {
        .ascent = static_cast<float>(-face_->ascender) * scale,
        .descent = static_cast<float>(-face_->descender) * scale,
        .leading = static_cast<float>(face_->height - face_->ascender + face_->descender) * scale};
  }

  const Glyph& GlyphOf(char32_t code_point, int size) {
    // The size fills the upper half and the character the lower: 'A' at size 16 gives
    // 0x1000000041.
    const uint64_t key = static_cast<uint64_t>(size) << 32 | code_point;
    if (const auto cached = glyphs_.find(key); cached != glyphs_.end()) return cached->second;

    // Hinting takes some 70 KB of stack.
    Glyph glyph;
    RunOnSpareStack([&] { glyph = Render(code_point, size); });
    Family& family = Instance<Family>();
    // Purging before the insertion keeps the new glyph alive for the caller.
    if (family.cached_bytes > kMaxCachedBytes) family.Purge();
    const Rect& bounds = glyph.mask.Bounds();
    family.cached_bytes += sizeof(Glyph) + static_cast<size_t>(bounds.Width() * bounds.Height());
    // A glyph that failed to render is stored too, as an empty one, and is not tried again until a
    // purge. Growth of the map does not move its elements, so the reference holds until then.
    return glyphs_[key] = std::move(glyph);
  }

  Path OutlineOf(char32_t code_point, int size) {
    const LibraryGuard guard;
    FT_GlyphSlot slot = Load(code_point, size, FT_LOAD_NO_HINTING);
    return slot != nullptr ? ToPath(slot->outline) : Path{};
  }

 private:
  // When no face has the character, this one shows its sign for a missing glyph.
  Face& Lender(char32_t code_point) {
    if (HasGlyph(code_point)) return *this;
    // The oldest face that has the character wins.
    for (Face* face : Instance<Family>().faces) {
      if (face->HasGlyph(code_point)) return *face;
    }
    return *this;
  }

  // Null when the glyph is damaged.
  FT_GlyphSlot Load(char32_t code_point, int size, FT_Int32 hinting) {
    // Only the lookup changes: the cache key keeps the original character, so a tab and a space
    // have separate entries.
    code_point = std::max(code_point, U' ');
    Face& lender = Lender(code_point);
    if (lender.size_ != size) {
      // No valid size is 0, so after a failure the next call sets the size again instead of
      // relying on an unknown state.
      lender.size_ = 0;
      if (FT_Set_Pixel_Sizes(lender.face_, 0, static_cast<FT_UInt>(size)) != FT_Err_Ok)
        return nullptr;
      lender.size_ = size;
    }
    if (FT_Load_Char(lender.face_, code_point, hinting | FT_LOAD_NO_BITMAP) != FT_Err_Ok)
      return nullptr;
    FT_GlyphSlot slot = lender.face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return nullptr;
    FT_BBox box;
    // The control box encloses the curves' control points as well, so it is never smaller than the
    // outline itself.
    FT_Outline_Get_CBox(&slot->outline, &box);
    const FT_Pos extent = std::max({-box.xMin, -box.yMin, box.xMax, box.yMax, slot->advance.x});
    return extent <= kMaxGlyphExtent && slot->advance.x >= 0 ? slot : nullptr;
  }

  Glyph Render(char32_t code_point, int size) {
    const LibraryGuard guard;
    // Light hinting sharpens the level strokes and leaves the letters their shape.
    FT_GlyphSlot slot = Load(code_point, size, FT_LOAD_TARGET_LIGHT);
    if (slot == nullptr || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != FT_Err_Ok) return {};
    // Converts 26.6 to 16.16 fixed point: 640 units, or 10 pixels, become 655360. Load admits at
    // most 2048 pixels, so the product fits in 32 bits.
    return {.advance = static_cast<int32_t>(slot->advance.x * (kFixedOne / kOutlineUnitsPerPixel)),
            .lsb_delta = static_cast<int8_t>(slot->lsb_delta),
            .rsb_delta = static_cast<int8_t>(slot->rsb_delta),
            .mask = ToMask(*slot)};
  }

  // Declared as a member so that it is destroyed only after the destructor's body has closed the
  // face.
  FreeTypeLibrary library_ = FreeType();
  FT_Face face_;
  int size_ = 0;  // The one that `face_` is set to.
  // A borrowed glyph is kept in the borrower's map, not in the lender's.
  std::unordered_map<uint64_t, Glyph> glyphs_;
};

std::unique_ptr<Typeface> Typeface::Create(std::span<const uint8_t> file) {
  if (file.empty() || !FreeType()) return nullptr;
  const LibraryGuard guard;
  FT_Face face = nullptr;
  const auto size = static_cast<FT_Long>(file.size());
  if (FT_New_Memory_Face(FreeType().get(), file.data(), size, 0, &face) != FT_Err_Ok)
    return nullptr;
  // From here on `owned` closes the face, also on the early return below.
  auto owned = std::make_unique<Face>(face);
  // Metrics divides by `units_per_EM`.
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return nullptr;
  return std::unique_ptr<Typeface>{new Typeface{std::move(owned)}};
}

Typeface::Typeface(std::unique_ptr<Face> face) : face_{std::move(face)} {}

// Defined here because Face is an incomplete type in the header.
Typeface::~Typeface() = default;

bool Typeface::HasGlyph(char32_t code_point) const { return face_->HasGlyph(code_point); }

FontMetrics Font::Metrics() const {
  return typeface != nullptr ? typeface->face_->Metrics(ValidSize(size)) : FontMetrics{};
}

const Glyph& Font::GlyphOf(char32_t code_point) const {
  if (typeface == nullptr) return Instance<NoGlyph>();
  return typeface->face_->GlyphOf(code_point, ValidSize(size));
}

Path Font::OutlineOf(char32_t code_point) const {
  return typeface != nullptr ? typeface->face_->OutlineOf(code_point, ValidSize(size)) : Path{};
}

char32_t TakeCodePoint(std::u16string_view& text) {
  constexpr int kPayloadBits = 10;
  constexpr char32_t kPayloadMask = (1 << kPayloadBits) - 1;
  constexpr char32_t kHighSurrogate = 0xd800;
  constexpr char32_t kLowSurrogate = 0xdc00;
  constexpr char32_t kFirstPairedCodePoint = 0x10000;

  const char32_t first = text.front();
  text.remove_prefix(1);
  if ((first & ~kPayloadMask) != kHighSurrogate || text.empty()) return first;
  const char32_t second = text.front();
  // The unit that does not fit stays in `text` and is read by the next call.
  if ((second & ~kPayloadMask) != kLowSurrogate) return first;
  text.remove_prefix(1);
  // For example, 0xd83d and 0xde00 carry 0x3d and 0x200, which make 0xf600 and, with the offset,
  // U+1F600.
  return kFirstPairedCodePoint + ((first & kPayloadMask) << kPayloadBits | (second & kPayloadMask));
}

void PurgeGlyphCache() { Instance<Typeface::Face::Family>().Purge(); }

}  // namespace gfx

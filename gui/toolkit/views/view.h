// A node of the view tree: a rectangle with a colour, an image, children, a layout that places them
// and a handler that gives it behaviour. A parent owns its children.
//
// Positions and sizes are whole pixels; a position is relative to the parent.

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "gui/toolkit/base/ref.h"
#include "gui/toolkit/base/weak.h"
#include "gui/toolkit/views/image_source.h"
#include "gui/toolkit/views/layout.h"
#include "gui/toolkit/views/view_events.h"
#include "platform/base/bytes.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/paint.h"
#include "platform/input/action_code.h"

namespace toolkit {

class CDeferredListener;
class CViewHandler;
struct ViewLayers;

// Of a view in its parent. The start and the end keep the view's margin from the edge.
enum class Align : uint8_t { kStart = 0, kCenter = 1, kEnd = 2, kNone = 3 };

enum class HitMode : uint8_t { kAnyView, kPointerEnabled };

class CView final : public WeakTarget {
 public:
  class ChildRange;

  // A view without a parent.
  static Ref<CView> Create();

  CView(const CView&) = delete;
  CView& operator=(const CView&) = delete;

  // ---- Tree. Children are painted first to last, so the last one is on top.

  // Appends a child with a new handler T(*this, args...) and tells the layout. Needs
  // view_handler.h.
  template <class T, class... Args>
  T& Add(Args&&... args);
  // Appends a child without a handler. Neither this nor AppendChild tells the layout.
  CView& AddView();
  void AppendChild(CView& child);
  // Tells the layout of a new child and lays out.
  void OnChildAdded(CView& child);
  // Destroys the child unless someone holds it.
  void RemoveChild(CView& child);
  void RemoveAllChildren();
  void RemoveFromParent();

  // None of these lays out.
  void BringToFront();
  void SendToBack();
  // Moves the listed children to the end, in that order.
  void ReorderChildren(std::span<CView* const> order);

  CView* GetParent() const { return parent_; }
  CView* GetFirstChild() const { return first_child_; }
  CView* GetLastChild() const { return last_child_; }
  CView* GetNextSibling() const { return next_sibling_; }
  CView* GetPrevSibling() const { return prev_sibling_; }
  // `for (CView& child : view.Children())`; the loop must not remove or reorder them.
  ChildRange Children() const;
  // Whether `view` is this view or lies below it.
  bool Contains(const CView* view) const;
  // This view or the first descendant with that id.
  CView* FindById(uint32_t id);
  uint32_t GetId() const { return id_; }
  void SetId(uint32_t id) { id_ = id; }

  CViewHandler* GetHandler() const { return handler_.get(); }
  // The handler if it is a T; the nearest ancestor's handler that is one. Both need view_handler.h.
  template <class T>
  T* GetHandlerAs() const;
  template <class T>
  T* FindAncestor() const;

  // ---- Geometry. A setter always tells the handler; listeners, layouts and the screen hear only
  // of real changes.

  int GetX() const { return position_.x; }
  int GetY() const { return position_.y; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  void SetX(int x);
  void SetY(int y);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetPosition(int x, int y);
  void SetSize(int width, int height);

  // On the screen.
  int GetAbsX() const { return GetAbsPosition().x; }
  int GetAbsY() const { return GetAbsPosition().y; }
  gfx::Point GetAbsPosition() const;
  gfx::Rect GetBounds() const;
  bool ContainsPoint(gfx::Point point) const { return GetBounds().Contains(point); }
  bool IsOnScreen() const;
  // The deepest visible view under a point of the screen. Only this view itself is exempt from the
  // mode.
  CView* HitTest(gfx::Point point, HitMode mode);

  // Makes the position relative to `anchor` in place of the parent.
  void SetPositionAnchor(CView* anchor);
  // The position anchor of the children appended from now on, unless they ignore it.
  void SetContentAnchor(CView* anchor) { content_anchor_ = anchor; }
  void SetIgnoreContentAnchor(bool ignore) { ignore_content_anchor_ = ignore; }

  // ---- Layout

  // Installs a new T(args...) and runs it.
  template <class T, class... Args>
  T& SetLayout(Args&&... args) {
    layout_ = std::make_unique<T>(std::forward<Args>(args)...);
    Relayout();
    return static_cast<T&>(*layout_);
  }
  CLayout* GetLayout() const { return layout_.get(); }
  // Runs the layout, if any, and tells the listeners.
  void Relayout();
  // Layouts skip such a view, and moving it does not run them.
  bool GetExcludeFromLayout() const { return exclude_from_layout_; }
  void SetExcludeFromLayout(bool exclude) { exclude_from_layout_ = exclude; }

  // Alignment applies at once, and again whenever the view or its parent changes size.
  Align GetHAlign() const { return h_align_; }
  Align GetVAlign() const { return v_align_; }
  void SetHAlign(Align align);
  void SetVAlign(Align align);
  int GetHMargin() const { return h_margin_; }
  int GetVMargin() const { return v_margin_; }
  void SetHMargin(int margin) { h_margin_ = margin; }
  void SetVMargin(int margin) { v_margin_ = margin; }

  // With one of the three flags, the view takes the extent of its visible children whenever one of
  // them moves or changes size, and when AutoSize is called.
  void AutoSize();
  bool GetAutoSize() const { return auto_size_; }
  bool GetAutoWidth() const { return auto_width_; }
  bool GetAutoHeight() const { return auto_height_; }
  void SetAutoSize(bool on) { auto_size_ = on; }
  void SetAutoWidth(bool on) { auto_width_ = on; }
  void SetAutoHeight(bool on) { auto_height_ = on; }
  // Added to an automatic width.
  void SetExtraWidth(int extra) { extra_width_ = extra; }

  // The nearest ancestor that clips its children, else the top of the tree.
  CView& GetClipAncestor();
  // Moves the view into that ancestor; with SetKeepInClip, after every change of size.
  void MoveIntoClip();
  void SetKeepInClip(bool keep) { keep_in_clip_ = keep; }

  // ---- Appearance

  // A view that is hidden, or has no area on the screen, shows none of its children.
  bool GetVisible() const { return visible_; }
  void SetVisible(bool visible);
  // Also keeps the pointer from the parts of children that stick out.
  bool GetClipChildren() const { return clip_children_; }
  void SetClipChildren(bool clip) { SetComposition(clip_children_, clip); }
  uint8_t GetAlpha() const { return alpha_; }
  void SetAlpha(uint8_t alpha) { SetComposition(alpha_, alpha); }
  // Multiplied by the alpha of every ancestor.
  uint8_t GetEffectiveAlpha() const;
  // In degrees, clockwise about the pivot; the children turn too.
  int GetRotation() const { return rotation_; }
  void SetRotation(int degrees) { SetComposition(rotation_, degrees); }
  gfx::Point GetPivot() const { return pivot_; }
  void SetPivotX(int x) { SetComposition(pivot_.x, x); }
  void SetPivotY(int y) { SetComposition(pivot_.y, y); }

  gfx::Color GetBackColor() const { return back_color_; }
  void SetBackColor(gfx::Color color);
  // For the handler's text and lines. A new child starts with its parent's.
  gfx::Color GetForeColor() const { return fore_color_; }
  void SetForeColor(gfx::Color color);

  // The image is stretched over the view, and shown only while HasImage is set.
  bool GetHasImage() const { return has_image_; }
  void SetHasImage(bool has_image);
  const gfx::Bitmap* GetImage() const { return image_.get(); }
  void SetImage(std::shared_ptr<const gfx::Bitmap> image);
  void SetImagePath(std::string_view path);
  // With id 0 the GUID names a file of a firmware volume.
  void SetImageResource(const EFI_GUID& package, uint16_t id);
  // Pixels for the view's present size, filed in the image cache under `key`.
  void SetImageData(ByteSpan pixels, const EFI_GUID& key);
  void SetImageSource(const ImageSource& source);
  // Sets the image and HasImage; for a source that names nothing, clears HasImage.
  void ShowImage(const ImageSource& source);

  // Read by the handler when it draws its frame or text.
  bool GetDrawShadow() const { return draw_shadow_; }
  bool GetDrawBorder() const { return draw_border_; }
  bool GetDrawBackground() const { return draw_background_; }
  void SetDrawShadow(bool draw) { SetDrawFlag(draw_shadow_, draw); }
  void SetDrawBorder(bool draw) { SetDrawFlag(draw_border_, draw); }
  void SetDrawBackground(bool draw) { SetDrawFlag(draw_background_, draw); }
  gfx::BlurStyle GetBlurStyle() const { return blur_style_; }
  void SetBlurStyle(gfx::BlurStyle style) { blur_style_ = style; }

  // Magnifies the image and the handler's drawing within the view.
  float GetScale() const { return scale_; }
  void SetScale(float scale);
  // Shows the view's own content through `matrix`; null shows it as it is.
  void SetColorFilter(const gfx::ColorMatrix* matrix);
  // Blurs the whole screen beneath the view. Every repaint then covers the screen.
  void SetBlurBehind(bool blur) { SetComposition(blur_behind_, blur); }
  // Composes the view and its descendants from one bitmap, cut to the view's bounds.
  void SetCacheSubtree(bool cache) { SetComposition(cache_subtree_, cache); }
  // The handler draws over its earlier drawing.
  void SetKeepLayerContent(bool keep) { keep_layer_content_ = keep; }
  // How far beyond its bounds Invalidate reaches.
  void SetGlowSize(int size) { glow_size_ = size; }

  // ---- Painting

  // Whether the view has content of its own; only then is the handler asked to draw. Colours, an
  // image and the draw flags set it.
  bool GetDirty() const { return dirty_; }
  void SetDirty(bool dirty) { dirty_ = dirty; }
  // Has the handler draw again in the next turn. Only pixels that change reach the screen.
  void RequestUpdate();
  bool NeedsUpdate() const { return needs_update_; }
  // Has the view's area composed again, without drawing.
  void Invalidate();
  // Whether any pixels are kept for the view. Hidden and off-screen views keep none.
  bool HasLayer() const;

  // ---- Focus and selection

  bool GetFocusable() const { return focusable_; }
  void SetFocusable(bool focusable) { focusable_ = focusable; }
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // While this view has the focus, keys go to the next member of the focus chain.
  bool GetForwardKeys() const { return forward_keys_; }
  void SetForwardKeys(bool forward) { forward_keys_ = forward; }
  bool GetPointerEnabled() const { return pointer_enabled_; }
  void SetPointerEnabled(bool enabled) { pointer_enabled_ = enabled; }

  // The descendant that holds the focus or held it last.
  CView* GetFocusScope() const { return focus_scope_; }
  void SetFocusScope(CView* view) { focus_scope_ = view; }
  // The first visible, enabled, focusable view with a handler among `start`, the siblings after it
  // and their descendants, focus scopes first. `start` may be null.
  static CView* FindFirstFocusable(CView* start);
  // The same, backwards.
  static CView* FindLastFocusable(CView* start);

  // With TrackSelection set, marks the view at the end of the focus scopes as the selected one.
  void UpdateSelection();
  bool GetTrackSelection() const { return track_selection_; }
  void SetTrackSelection(bool track) { track_selection_ = track; }
  CView* GetSelectedView() const { return selected_view_; }
  bool GetSelected() const { return selected_; }
  void SetSelected(bool selected) { selected_ = selected; }

  // ---- Events. Each goes to the handler, under a KeepAlive.

  // Without a handler, these go to the parent.
  void OnLeftDown(const PointerEvent& event);
  void OnLeftUp(const PointerEvent& event);
  void OnReleaseElsewhere(const PointerEvent& event);
  void OnPointerMove(const PointerEvent& event);
  void OnPointerLeave(const PointerEvent& event);
  // Without a handler, these are dropped.
  void OnClick(const PointerEvent& event);
  void OnThirdButton(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  bool OnKey(ACTION_CODE action);
  void OnFocusIn();
  void OnFocusOut();
  void OnTimer(uint32_t timer_id);
  void Notify(NotifyCode code);

  // Notifies the nearest ancestor that has a handler, and only that one.
  void NotifyAncestors(NotifyCode code);
  // Notifies this view and every descendant, parents first.
  void NotifyTree(NotifyCode code);
  // Offers a key to each ancestor in turn, until one uses it.
  bool OfferKeyToAncestors(ACTION_CODE action);

  // Runs `action` at the end of every loop turn that saw one of the changes in `mask`. The view
  // owns the listener.
  CDeferredListener& AddListener(ViewChange mask, std::function<void()> action);
  void RemoveListener(const CDeferredListener& listener);
  void NotifyListeners(ViewChange change);

 private:
  template <class T>
  friend class Ref;
  friend class CCompositor;
  friend class CViewHandler;
  friend class ViewPainter;
  friend class ViewUpdater;

  struct Registration {
    ViewChange mask;
    std::unique_ptr<CDeferredListener> listener;
  };

  CView();
  ~CView();
  void Retain() { ++ref_count_; }
  void Release();

  CView* InnerFocusScope() const;
  static CView* FindFocusable(CView* start, CView* CView::* first, CView* CView::* next);
  void Link(CView& child, CView* before);
  void Unlink(CView& child);
  void MoveChild(CView& child, CView* before);
  CView* NearestWithHandler();
  template <class... Args>
  void Deliver(void (CViewHandler::*operation)(Args...), std::type_identity_t<Args>... args);
  void Bubble(void (CViewHandler::*operation)(const PointerEvent&), const PointerEvent& event);

  // The position relative to the parent, whatever the anchor.
  gfx::Point OffsetInParent() const { return position_anchor_ ? AnchoredOffset() : position_; }
  gfx::Point AnchoredOffset() const;
  // The bounds, for callers that know where the parent is.
  gfx::Rect BoundsFrom(gfx::Point parent_origin) const {
    const gfx::Point offset = OffsetInParent();
    return LocalBounds().Offset(parent_origin.x + offset.x, parent_origin.y + offset.y);
  }
  gfx::Rect LocalBounds() const { return {0, 0, width_, height_}; }
  CView* HitTestFrom(gfx::Point parent_origin, gfx::Point point, HitMode mode);
  void Move(int& coordinate, int value, ViewChange change, void (CViewHandler::*hook)());
  void Resize(int& length, int value, ViewChange change, void (CViewHandler::*hook)());
  void CallGeometryHook(ViewChange change, void (CViewHandler::*hook)());
  void OnChildGeometryChanged(const CView& child);
  void Settle();
  void FitToChildren();
  void AlignInParent();

  // Changes how finished layers are put together: repaints what the subtree covers before and
  // after.
  template <class T>
  void SetComposition(T& property, T value) {
    if (property == value) return;
    InvalidateSubtree();
    property = value;
    InvalidateSubtree();
  }
  void SetDrawFlag(bool& flag, bool value);
  const gfx::Bitmap* ShownImage() const { return has_image_ ? image_.get() : nullptr; }
  void OnImageChanged();
  // What the view itself paints, and that with its descendants; in its own coordinates.
  gfx::Rect OwnExtent() const;
  gfx::Rect SubtreeExtent() const;
  // The box that `area` of this view covers in the parent, after rotation.
  gfx::Rect MapToParent(const gfx::Rect& area) const;
  void InvalidateArea(gfx::Rect area);
  void InvalidateSubtree();
  void InvalidateInParent(gfx::Rect area);
  // Takes the subtree off the screen and frees its pixels.
  void ReleaseLayer();

  uint32_t ref_count_ = 0;
  uint32_t id_ = 0;
  CView* parent_ = nullptr;
  CView* first_child_ = nullptr;
  CView* last_child_ = nullptr;
  CView* next_sibling_ = nullptr;
  CView* prev_sibling_ = nullptr;
  std::unique_ptr<CViewHandler> handler_;
  std::unique_ptr<CLayout> layout_;
  std::vector<Registration> listeners_;

  gfx::Point position_;
  int width_ = 0;
  int height_ = 0;
  Weak<CView> position_anchor_;
  Weak<CView> content_anchor_;
  int h_margin_ = 0;
  int v_margin_ = 0;
  int extra_width_ = 0;
  Align h_align_ = Align::kNone;
  Align v_align_ = Align::kNone;
  bool is_anchor_ = false;
  bool ignore_content_anchor_ = false;
  bool exclude_from_layout_ = false;
  bool auto_size_ = false;
  bool auto_width_ = false;
  bool auto_height_ = false;
  bool keep_in_clip_ = false;
  // Layout and auto-size asked for while either runs are done afterwards; see Settle.
  bool settling_ = false;
  bool in_layout_ = false;
  bool layout_pending_ = false;
  bool auto_size_pending_ = false;
  uint8_t geometry_depth_ = 0;  // How many of the four setters are running, one inside the other.
  ViewChange running_hooks_{};

  gfx::Color back_color_ = gfx::kTransparent;
  gfx::Color fore_color_ = gfx::kTransparent;
  std::shared_ptr<const gfx::Bitmap> image_;
  std::unique_ptr<gfx::ColorMatrix> color_filter_;
  std::unique_ptr<ViewLayers> layers_;
  int rotation_ = 0;
  gfx::Point pivot_;
  int glow_size_ = 0;
  float scale_ = 1;
  gfx::BlurStyle blur_style_ = gfx::BlurStyle::kNormal;
  uint8_t alpha_ = gfx::kOpaque;
  bool visible_ = true;
  bool clip_children_ = false;
  bool has_image_ = false;
  bool draw_shadow_ = false;
  bool draw_border_ = true;
  bool draw_background_ = true;
  bool blur_behind_ = false;
  bool cache_subtree_ = false;
  bool keep_layer_content_ = false;
  bool dirty_ = false;
  bool needs_update_ = false;
  // The last update pass found the view on the screen. Until then, changing it repaints nothing.
  bool shown_ = false;

  Weak<CView> focus_scope_;
  Weak<CView> selected_view_;
  bool focusable_ = false;
  bool enabled_ = false;
  bool forward_keys_ = false;
  bool pointer_enabled_ = false;
  bool track_selection_ = false;
  bool selected_ = false;
};

class CView::ChildRange {
 public:
  struct Iterator {
    CView* view;

    CView& operator*() const { return *view; }
    void operator++() { view = view->GetNextSibling(); }
    bool operator==(const Iterator&) const = default;
  };

  explicit ChildRange(CView* first) : first_{first} {}
  Iterator begin() const { return {first_}; }
  static Iterator end() { return {nullptr}; }

 private:
  CView* first_;
};

inline CView::ChildRange CView::Children() const { return ChildRange{first_child_}; }

}  // namespace toolkit

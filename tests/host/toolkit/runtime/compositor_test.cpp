/*
 * Checks that the screen shows what the view tree describes, and that little work is done to get
 * there. The tests change views, let a turn compose and flush them, then read pixels back or count
 * those sent to the fake display. Fixed scenes cover layers, fading, rotation, scaling, blur and
 * saved screens. A random test at the end compares the incremental result with a full repaint.
 */
#include "gui/toolkit/runtime/compositor.h"

#include <random>

#include "gui/toolkit/runtime/screen_buffer.h"
#include "gui/toolkit/widgets/shape.h"
#include "platform/gfx/canvas.h"
#include "tests/support/toolkit_fixture.h"

namespace toolkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr gfx::Rect kScreen{0, 0, 320, 240};
constexpr gfx::Color kRed = 0xffff0000;
constexpr gfx::Color kGreen = 0xff00ff00;
constexpr gfx::Color kBlue = 0xff0000ff;

// Draws one patch, and counts how often it is asked to.
class Patch : public CViewHandler {
 public:
  using Base = CViewHandler;

  Patch(CView& parent, int width, int height) : CViewHandler{parent} {
    GetView().SetSize(width, height);
    GetView().SetForeColor(kGreen);
  }

  void Draw(gfx::Canvas& canvas) override {
    ++draws;
    canvas.FillRect(area, {.color = GetView().GetForeColor()});
  }

  // In the view's own coordinates: 100 pixels, the unit of the flush counts below.
  gfx::Rect area{10, 10, 20, 20};
  int draws = 0;
};

std::shared_ptr<const gfx::Bitmap> MakeImage(int side, gfx::Color color) {
  gfx::Bitmap image = *gfx::Bitmap::Create(side, side);
  image.Clear(color);
  // The opaque flag has to agree with the colour, so translucent images are not marked opaque.
  image.SetOpaque(gfx::AlphaOf(color) == gfx::kOpaque);
  return std::make_shared<gfx::Bitmap>(std::move(image));
}

class CompositorTest : public ToolkitTest {
 protected:
  CompositorTest() : ToolkitTest{{kScreen.right, kScreen.bottom}} {}

  template <class Change>
  size_t PixelsFlushedBy(Change change) {
    Turn();
    machine_.display().ResetCounters();
    change();
    Turn();
    return machine_.display().blt_pixels();
  }
};

TEST(DirtyRegionTest, KeepsItsRectanglesDisjointAndOnTheScreen) {
  DirtyRegion region{kScreen};
  // Wholly to the right of the screen, so nothing is left of it.
  region.Add({400, 0, 500, 10});
  EXPECT_THAT(region.Take(), IsEmpty());

  // The third overlaps only the second, but their union reaches the first.
  region.Add({0, 0, 10, 10});
  region.Add({20, 5, 30, 40});
  region.Add({5, 30, 25, 35});
  region.Add({310, 230, 400, 400});
  // The second and third join to {5, 5, 30, 40}, which now overlaps the first and grows to {0, 0,
  // 30, 40}. The last is cut at the screen's edge.
  EXPECT_THAT(region.Take(), ElementsAre(gfx::Rect{0, 0, 30, 40}, gfx::Rect{310, 230, 320, 240}));

  // These 41 small squares do not touch, but they are more than the region keeps apart, so it
  // falls back to the whole screen.
  for (int i = 0; i <= 40; ++i) region.Add(gfx::Rect::FromSize(i * 4, 0, 2, 2));
  EXPECT_THAT(region.Take(), ElementsAre(kScreen));
}

TEST_F(CompositorTest, FlushesOnlyPixelsThatChange) {
  Patch& patch = Desktop().Add<Patch>(300, 200);
  CView& view = patch.GetView();
  EXPECT_EQ(PixelsFlushedBy([&] { RunFor(1s); }), 0U);
  // The view is drawn again, but the pixels come out the same and none are sent.
  EXPECT_EQ(PixelsFlushedBy([&] { view.RequestUpdate(); }), 0U);
  EXPECT_EQ(PixelsFlushedBy([&] { view.SetForeColor(kRed); }), 100U);
  // Once when first shown, once for the update and once for the new colour.
  EXPECT_EQ(patch.draws, 3);

  // Moving and fading need no new drawing.
  EXPECT_EQ(PixelsFlushedBy([&] { view.SetX(50); }), 200U);
  EXPECT_EQ(PixelsFlushedBy([&] { view.SetAlpha(128); }), 100U);
  EXPECT_EQ(patch.draws, 3);
  EXPECT_EQ(PixelAt(65, 15), 0xff800000);
  EXPECT_EQ(PixelAt(15, 15), gfx::kBlack);
}

TEST_F(CompositorTest, KeepsPixelsOnlyForWhatIsDrawnOnTheScreen) {
  CView& box = AddBox(Desktop(), kScreen, kBlue);
  CView& view = box.Add<Patch>(100, 100).GetView();
  Turn();
  // A plain background colour needs no stored pixels; a view that draws does.
  EXPECT_FALSE(box.HasLayer());
  EXPECT_TRUE(view.HasLayer());

  // Moves the patch off the left edge along with its parent, which releases its layer. Hiding the
  // parent does the same.
  box.SetX(-400);
  Turn();
  EXPECT_FALSE(view.HasLayer());
  box.SetX(0);
  EXPECT_EQ(PixelAt(15, 15), kGreen);
  box.SetVisible(false);
  EXPECT_EQ(PixelAt(15, 15), gfx::kBlack);
  EXPECT_FALSE(view.HasLayer());
}

TEST_F(CompositorTest, ViewLargerThanTheScreenIsDrawnAsItScrollsPast) {
  Patch& patch = Desktop().Add<Patch>(100, 100'000);
  patch.area = {0, 90'000, 100, 90'010};
  EXPECT_EQ(PixelAt(5, 25), gfx::kBlack);
  // The patch at 90,000 now lands on rows 20 to 29 of the screen.
  patch.GetView().SetY(-89'980);
  EXPECT_EQ(PixelAt(5, 25), kGreen);
  EXPECT_EQ(PixelAt(5, 31), gfx::kBlack);
}

TEST_F(CompositorTest, ColourImageAndDrawingFadeAsOnePicture) {
  CView& parent = AddBox(Desktop(), kScreen);
  CView& view = parent.Add<Patch>(40, 40).GetView();
  view.SetBackColor(kBlue);
  view.SetImage(MakeImage(4, kRed));
  // Setting an image does not show it: the blue background remains until SetHasImage.
  EXPECT_EQ(PixelAt(30, 30), kBlue);
  view.SetHasImage(true);
  EXPECT_EQ(PixelAt(39, 39), kRed);
  EXPECT_EQ(PixelAt(15, 15), kGreen);

  parent.SetAlpha(128);
  EXPECT_EQ(view.GetEffectiveAlpha(), 128);
  // Half red with no trace of blue. Had the colour and the image been faded one by one, the blue
  // would shine through.
  EXPECT_EQ(PixelAt(30, 30), 0xff800000);
  EXPECT_EQ(PixelAt(15, 15), 0xff008000);
}

TEST_F(CompositorTest, RotatedViewIsClippedAfterItIsTurned) {
  CView& window = AddBox(Desktop(), {0, 0, 200, 130});
  window.SetClipChildren(true);
  CView& bar = AddBox(window, {50, 95, 150, 105}, kRed);
  // The pivot is at (100, 100) on the screen, so after the quarter turn the bar covers x 95 to 105
  // and y 50 to 150.
  bar.SetPivotX(50);
  bar.SetPivotY(5);
  Turn();
  bar.SetRotation(90);
  EXPECT_EQ(PixelAt(100, 55), kRed);
  // Inside the turned bar but below the window's edge at 130.
  EXPECT_EQ(PixelAt(100, 135), gfx::kBlack);
  EXPECT_EQ(PixelAt(55, 100), gfx::kBlack);

  // This dirty rectangle lies wholly outside the unturned bar.
  CView& speck = AddBox(Desktop(), {98, 53, 102, 57}, kBlue);
  Turn();
  speck.RemoveFromParent();
  EXPECT_EQ(PixelAt(100, 55), kRed);
}

TEST_F(CompositorTest, AppliesScaleFilterAndBlur) {
  CView& view = Desktop().Add<Patch>(100, 100).GetView();
  view.SetScale(2);
  EXPECT_EQ(PixelAt(15, 15), gfx::kBlack);
  // Scaling by 2 moves the patch from 10..20 to 20..40, so 38 is inside it and 15 no longer is.
  EXPECT_EQ(PixelAt(38, 38), kGreen);

  // Four rows of five, for red, green, blue and alpha: red takes the old green, green and blue
  // become 0, and alpha stays.
  constexpr gfx::ColorMatrix kGreenToRed{0, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                                         0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  view.SetColorFilter(&kGreenToRed);
  EXPECT_EQ(PixelAt(38, 38), kRed);

  CView& dialog = AddBox(Desktop(), {200, 100, 220, 120}, kBlue);
  dialog.SetBlurBehind(true);
  // Two pixels outside the patch and far from the dialog, so any colour here has been spread by
  // the blur. The dialog itself stays sharp.
  const gfx::Color blurred = PixelAt(42, 30);
  EXPECT_NE(blurred, gfx::kBlack);
  EXPECT_EQ(PixelAt(200, 100), kBlue);
  dialog.SetX(250);
  EXPECT_EQ(PixelAt(42, 30), blurred);
  dialog.RemoveFromParent();
  EXPECT_EQ(PixelAt(42, 30), gfx::kBlack);
}

TEST_F(CompositorTest, ShapesFillALineABarOrAGlow) {
  int top = 0;
  for (const auto style : {ShapeStyle::kLine, ShapeStyle::kBar, ShapeStyle::kGlowFromLeft}) {
    CView& view = Desktop().Add<CShape>(style).GetView();
    view.SetSize(100, 4);
    view.SetY(top);
    view.SetForeColor(kRed);
    top += 10;
  }
  // The line fills only the bottom row of its view, 100 pixels. The bar fills all four rows, which
  // makes 500 for both.
  EXPECT_EQ(CountPixels({0, 3, 320, 4}, kRed), 100U);
  EXPECT_EQ(CountPixels({0, 0, 320, 20}, kRed), 500U);
  EXPECT_GT(gfx::RedOf(PixelAt(2, 22)), 240);
  EXPECT_LT(gfx::RedOf(PixelAt(97, 22)), 16);
}

TEST_F(CompositorTest, SavedScreenCanBeRestoredTwice) {
  CView& box = AddBox(Desktop(), {0, 0, 10, 10}, kRed);
  // Red must have reached the screen before it is saved.
  Turn();
  CScreenBuffer::GetInstance().SaveScreen();
  for (const gfx::Color color : {kGreen, kBlue}) {
    box.SetBackColor(color);
    EXPECT_EQ(PixelAt(5, 5), color);
    // Restoring changes the screen, not the box, and the saved picture stays usable for the second
    // round.
    CScreenBuffer::GetInstance().RestoreScreen();
    EXPECT_EQ(PixelAt(5, 5), kRed);
  }
}

// Builds and changes a tree of translucent views at random.
class Shuffler {
 public:
  // With a fixed seed the same changes follow each other in every run, so a failing round can be
  // repeated.
  Shuffler(CView& root, unsigned seed) : root_{root}, random_{seed} {}

  void ChangeSomething() {
    // Views that were destroyed, alone or with an ancestor, have become null. They must go before
    // Pick, which dereferences its choice, and Grow then ensures the list is not empty.
    std::erase(views_, nullptr);
    if (views_.size() < 12) Grow();
    CView& view = Pick();
    const std::function<void()> changes[] = {
        [&] { view.SetPosition(Number(-60, 200), Number(-60, 150)); },
        [&] { view.SetSize(Number(0, 400), Number(0, 300)); },
        [&] { view.SetRotation(Number(0, 1) * Number(0, 359)); },
        [&] { view.SetPivotX(Number(0, 50)); },
        [&] { view.SetAlpha(Number(0, 1) ? 255 : Number(0, 255)); },
        [&] { view.SetVisible(Number(0, 3) != 0); },
        [&] { view.SetClipChildren(Number(0, 1) != 0); },
        [&] { view.SetCacheSubtree(Number(0, 3) == 0); },
        [&] { view.SetBackColor(AnyColor()); },
        [&] { view.SetForeColor(AnyColor()); },
        [&] { view.SetImage(MakeImage(8, AnyColor())); },
        [&] { view.SetHasImage(Number(0, 1) != 0); },
        [&] { view.BringToFront(); },
        [&] { view.SendToBack(); },
        [&] { Pick().AppendChild(view); },
        [&] { view.RemoveFromParent(); },
    };
    // Pick in the AppendChild entry may return the view itself or one of its descendants, so moves
    // that would form a loop are requested too.
    changes[Number(0, std::size(changes) - 1)]();
  }

 private:
  // Both ends are included: Number(0, 3) gives one of four values. high must not be below low.
  int Number(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }
  CView& Pick() { return *views_[Number(0, static_cast<int>(views_.size()) - 1)]; }

  gfx::Color AnyColor() {
    constexpr uint8_t kAlphas[] = {0, 90, 170, 255};
    // The random number supplies the colour, and its alpha is replaced by clear, one of two
    // translucent values or opaque.
    return gfx::WithAlpha(random_(), kAlphas[Number(0, 3)]);
  }

  void Grow() {
    // About half the new views go under the root, the others under a random view, so the tree
    // grows both wide and deep.
    CView& parent = views_.empty() || Number(0, 1) ? root_ : Pick();
    CView& view = parent.Add<Patch>(Number(30, 150), Number(30, 150)).GetView();
    view.SetPosition(Number(-20, 150), Number(-20, 100));
    view.SetBackColor(AnyColor());
    views_.emplace_back(&view);
  }

  CView& root_;
  std::mt19937 random_;
  std::vector<Weak<CView>> views_;
};

TEST_F(CompositorTest, AnySeriesOfChangesLeavesTheScreenAsAFullRepaintWould) {
  Shuffler shuffler{Desktop(), 1};
  for (int round = 0; round < 400; ++round) {
    for (int change = 0; change <= round % 4; ++change) {
      shuffler.ChangeSomething();
      // Even rounds compose after every change. Odd rounds let two or four changes pile up, so
      // that their dirty areas have to be combined.
      if (round % 2 == 0) Turn();
    }
    ASSERT_TRUE(ScreenEqualsFullRepaint()) << "in round " << round;
  }
}

}  // namespace
}  // namespace toolkit

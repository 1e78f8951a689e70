/*
 * Draws with the canvas and compares the pixels with a stored picture, with a second way of
 * drawing the same thing, or with values worked out by hand. Drawn gives each case a new bitmap,
 * while Chequers and Noise supply source images. DrawSampler packs many kinds of shape into one
 * scene, which is drawn whole and again in tiles. Where two ways of drawing may round differently,
 * the comparison allows a small difference.
 */
#include "platform/gfx/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/gfx/blur.h"
#include "platform/gfx/raster/blend_kernels.h"
#include "tests/support/reference_picture.h"

namespace gfx {
namespace {

constexpr Color kRed = 0xffff0000;
constexpr Color kSlate = 0xff405060;
constexpr Color kAmber = 0xfff2b700;

Bitmap Drawn(int width, int height, const std::function<void(Canvas&)>& draw) {
  Bitmap bitmap = *Bitmap::Create(width, height);
  Canvas canvas{bitmap};
  draw(canvas);
  return bitmap;
}

Bitmap Chequers(int side, int square) {
  Bitmap bitmap = *Bitmap::Create(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) bitmap.Row(y)[x] = (x / square + y / square) % 2 ? kWhite : kRed;
  }
  bitmap.SetOpaque(true);
  return bitmap;
}

// A quarter of the pixels is transparent and a quarter opaque, in runs.
Bitmap Noise(int width, int height, unsigned seed) {
  std::mt19937 random{seed};
  Bitmap bitmap = *Bitmap::Create(width, height);
  size_t index = 0;
  for (Pixel& pixel : bitmap.Pixels()) {
    const auto color = static_cast<Color>(random());
    // Pixels 0 to 8 are transparent, 9 to 17 opaque, and 18 to 35 have random alpha. Nine divides
    // neither 64 nor 67, so the runs start at shifting places from row to row.
    const size_t run = index++ / 9 % 4;
    pixel = run == 0 ? 0 : Premultiply(run == 1 ? color | kBlack : color);
  }
  return bitmap;
}

// Leaves its last rotation and clip on the canvas, so a caller that draws again must save and
// restore the state around it.
void DrawSampler(Canvas& canvas) {
  canvas.FillRoundRect({10, 10, 60, 40}, 6, {.blur = {8, BlurStyle::kOuter}});
  canvas.StrokeRoundRect({10, 10, 60, 40}, 6, {.color = kAmber});
  canvas.FillRoundRect({10, 10, 60, 40}, 6, {.color = 0x80ffffff});
  canvas.StrokeRoundRect({74, 10, 110, 40}, 0, {.color = kWhite, .stroke_width = 4});
  canvas.FillRoundRect({122, 10, 152, 40}, 99, {.color = kAmber, .blur = {4}});
  canvas.FillRect({164, 10, 230, 40},
                  {.gradient = RadialGradient{{197, 25}, 33, kAmber, kTransparent}});

  const PointF zigzag[] = {{10, 90}, {20, 60}, {20, 60}, {30, 85}, {60, 70}, {35, 62}, {66, 56}};
  canvas.DrawPolyline(zigzag, {.color = 0xc01cecfe, .stroke_width = 4});
  canvas.DrawLine({10, 96}, {66, 96}, {.color = kWhite});
  canvas.DrawLine({70, 56}, {76, 96}, {.color = kWhite});

  const Bitmap chequers = Chequers(24, 6);
  {
    const ScopedCanvasState state{canvas};
    const PointF peak[] = {{82, 96}, {100, 54}, {124, 96}};
    canvas.ClipPath(Path::Polygon(peak));
    canvas.DrawBitmapRect(chequers, chequers.Bounds(), {80, 50, 128, 98});
  }
  {
    const ScopedCanvasState state{canvas};
    canvas.Rotate(30, {152, 76});
    canvas.DrawBitmap(chequers, {140, 64});
  }
  canvas.Rotate(-20, {205, 76});
  canvas.ClipRect({185, 60, 225, 92});
  canvas.FillRoundRect({180, 55, 220, 95}, 20, {.color = 0xff6ce55a});
}

TEST(Canvas, DrawsEveryKindOfShape) {
  EXPECT_TRUE(MatchesReference(Drawn(240, 108,
                                     [](Canvas& canvas) {
                                       canvas.Clear(kSlate);
                                       DrawSampler(canvas);
                                     }),
                               "gfx/shapes"));
}

TEST(Canvas, DrawingThroughTilesEqualsDrawingAtOnce) {
  const Bitmap tiled = Drawn(240, 108, [](Canvas& canvas) {
    // Tiles of 37 by 23 do not divide 240 by 108, so their edges cut through the shapes and the
    // last ones reach over the border.
    for (int y = 0; y < 108; y += 23) {
      for (int x = 0; x < 240; x += 37) {
        // Undoes the tile's clip and what the sampler leaves behind; otherwise the clips would
        // pile up and later tiles stay empty.
        const ScopedCanvasState state{canvas};
        canvas.ClipDeviceRect(Rect::FromSize(x, y, 37, 23));
        DrawSampler(canvas);
      }
    }
  });
  EXPECT_TRUE(SamePixels(tiled, Drawn(240, 108, DrawSampler), 2));
}

TEST(Canvas, CachedCornersEqualTheRasterisedOutline) {
  const RectF rects[] = {
      {8, 8, 72, 52}, {8.5F, 9.25F, 70.75F, 50.5F}, {20, 20, 23, 22}, {-9, -7, 95, 30}};
  for (const RectF& rect : rects) {
    for (const float radius : {0.0F, 5.0F, 40.0F}) {
      for (const int blur : {0, 5}) {
        SCOPED_TRACE(testing::Message() << rect.left << " radius " << radius << " blur " << blur);
        const Paint paint{.color = 0xc0ffffff, .stroke_width = 3, .blur = {blur}};
        // A radius is limited to half the shorter side: for the 3 by 2 rectangle, 40 becomes 1.
        const float fitted = std::min({radius, rect.Width() / 2, rect.Height() / 2});
        EXPECT_TRUE(SamePixels(
            Drawn(80, 60, [&](Canvas& c) { c.FillRoundRect(rect, radius, paint); }),
            Drawn(80, 60, [&](Canvas& c) { c.FillPath(Path::RoundRect(rect, radius), paint); }),
            2));
        EXPECT_TRUE(SamePixels(
            Drawn(80, 60, [&](Canvas& c) { c.StrokeRoundRect(rect, radius, paint); }),
            Drawn(80, 60,
                  [&](Canvas& c) { c.FillPath(Path::RoundRectOutline(rect, fitted, 3), paint); }),
            2));
      }
    }
  }
}

TEST(Canvas, BlendsAsTheFormulaSays) {
  const Bitmap source = Noise(67, 9, 1);
  const Bitmap backdrop = Noise(67, 9, 2);
  for (const uint8_t alpha : {255, 254, 100, 1}) {
    Bitmap expected = *backdrop.Clone();
    for (size_t i = 0; i < source.Pixels().size(); ++i) {
      // Adding 127 before dividing by 255 rounds to the nearest: channel 200 at alpha 1 gives 327
      // / 255 = 1, where plain division gives 0.
      const auto faded = [&](int shift) {
        return ((source.Pixels()[i] >> shift & 255) * alpha + 127) / 255;
      };
      // Colors are premultiplied, so the source is added as it is and just the backdrop is scaled,
      // by what the faded source alpha leaves over.
      const auto blended = [&](int shift) {
        return faded(shift) +
               ((backdrop.Pixels()[i] >> shift & 255) * (255 - faded(24)) + 127) / 255;
      };
      expected.Pixels()[i] = Argb(blended(24), blended(16), blended(8), blended(0));
    }
    Bitmap actual = *backdrop.Clone();
    Canvas{actual}.DrawBitmap(source, {}, {.alpha = alpha});
    EXPECT_TRUE(SamePixels(actual, expected)) << int{alpha};
  }
}

TEST(BlendKernels, AgreeWithEachOther) {
  Bitmap source = Noise(64, 1, 1);
  source.Row(0)[21] = source.Row(0)[20];
  const auto blended = [&](const BlendKernels& kernels) {
    Bitmap bitmap = Noise(64, 3, 2);
    kernels.blend_solid(bitmap.Row(0), 64, Premultiply(0x70c08040));
    kernels.blend(bitmap.Row(1), 64, source.Row(0));
    kernels.blend_faded(bitmap.Row(2), 64, source.Row(0), 77);
    return bitmap;
  };
  EXPECT_TRUE(SamePixels(blended(kScalarKernels), blended(kVectorKernels)));
}

TEST(Canvas, QuarterTurnKeepsPixelsExact) {
  const Bitmap source = Noise(8, 8, 3);
  const Bitmap turned = Drawn(8, 8, [&](Canvas& canvas) {
    canvas.Rotate(450, {4, 4});
    canvas.DrawBitmap(source, {});
  });
  // 450 degrees is a full turn plus a quarter. Clockwise, the source pixel (x, y) lands at (7 - y,
  // x), so the top left one goes to the top right.
  for (int i = 0; i < 64; ++i) EXPECT_EQ(turned.At(7 - i / 8, i % 8), source.At(i % 8, i / 8));
}

TEST(Canvas, StretchingStaysWithinTheSourcePartAndShrinkingAverages) {
  const Bitmap squares = Chequers(8, 4);
  // The part taken is one red square; a filter that read past its edge would mix in white.
  const Bitmap stretched =
      Drawn(30, 20, [&](Canvas& c) { c.DrawBitmapRect(squares, {0, 0, 4, 4}, {0, 0, 30, 20}); });
  EXPECT_TRUE(SamePixels(stretched, Drawn(30, 20, [](Canvas& c) { c.Clear(kRed); })));

  // A target pixel covers 5 by 5 source pixels, 12 or 13 of them white, so green and blue come
  // near 0x80. Picking single pixels would give pure red or white.
  const Bitmap fine = Chequers(60, 1);
  const Bitmap shrunk =
      Drawn(12, 12, [&](Canvas& c) { c.DrawBitmapRect(fine, fine.Bounds(), {0, 0, 12, 12}); });
  EXPECT_TRUE(SamePixels(shrunk, Drawn(12, 12, [](Canvas& c) { c.Clear(0xffff8080); }), 2));
}

TEST(Canvas, ColorMatrixWorksOnUnmultipliedColors) {
  // Green takes red, red becomes 10, blue overflows, and the alpha is halved.
  constexpr ColorMatrix kMatrix = {0, 0, 0, 0, 10, 1, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0.5F, 0};
  // Alpha 128, red 200, green 0 and blue 64 become alpha 64, red 10, green 200 and blue 576 cut to
  // 255. On premultiplied values, green would start from a red of about 100.
  const Bitmap source = Drawn(1, 1, [](Canvas& c) { c.Clear(0x80c80040); });
  EXPECT_TRUE(SamePixels(
      Drawn(1, 1, [&](Canvas& c) { c.DrawBitmap(source, {}, {.color_matrix = &kMatrix}); }),
      Drawn(1, 1, [](Canvas& c) { c.Clear(0x400ac8ff); }), 1));
}

TEST(Canvas, KnowsWhereItHasDrawn) {
  Drawn(50, 50, [](Canvas& canvas) {
    canvas.Clear();
    // Neither clearing nor a fully transparent fill counts as drawing.
    canvas.FillRect({0, 0, 50, 50}, {.color = kTransparent});
    EXPECT_TRUE(canvas.DrawnBounds().IsEmpty());
    canvas.DrawLine({9, 5}, {9, 20}, {});
    EXPECT_EQ(canvas.DrawnBounds(), (Rect{9, 5, 10, 20}));
    canvas.DrawBitmap(Chequers(24, 6), {40, 10});
    EXPECT_EQ(canvas.DrawnBounds(), (Rect{9, 5, 50, 34}));
  });
}

TEST(Canvas, SurvivesAbsurdGeometry) {
  const Bitmap chequers = Chequers(4, 1);
  for (const float number :
       {0.0F, -3.0F, 1e-20F, 1e9F, -1e30F, std::numeric_limits<float>::quiet_NaN()}) {
    Drawn(20, 20, [&](Canvas& canvas) {
      const auto draw = [&] {
        canvas.FillRoundRect({-number, 1, number, 9}, number, {.blur = {3}});
        canvas.StrokeRoundRect({1, 1, 9, 9}, 2, {.stroke_width = number});
        canvas.DrawLine({1, 2}, {number, 7}, {.gradient = RadialGradient{{number, 0}, number}});
        canvas.DrawBitmapRect(chequers, {-5, -5, 50, 50}, {0, 0, 9, 9});
        canvas.DrawBitmap(Bitmap{}, {});
      };
      // Scale and rotation add up, so the same calls run under three transforms. With NaN or 1e9
      // in them no picture can be expected, just that nothing is recorded as drawn outside the
      // target.
      draw();
      canvas.Scale(number, 1);
      draw();
      canvas.Rotate(number, {});
      draw();
      EXPECT_TRUE(canvas.Target().Bounds().Contains(canvas.DrawnBounds()));
    });
  }
  EXPECT_FALSE(Bitmap::Create(0, 5));
  EXPECT_FALSE(Bitmap::Create(30000, 30000));
}

TEST(BoxBlur, AveragesTwentyOnePixelsEachWayAndRepeatsTheEdges) {
  Bitmap bitmap =
      Drawn(41, 5, [](Canvas& c) { c.FillRect({20, 0, 21, 5}, {.color = Rgb(210, 105, 21)}); });
  BoxBlur(bitmap);
  // One column of 210 spread over 21 columns leaves 10 in each, from x = 10 to 30.
  EXPECT_TRUE(SamePixels(bitmap, Drawn(41, 5, [](Canvas& canvas) {
                           canvas.Clear(kBlack);
                           canvas.FillRect({10, 0, 31, 5}, {.color = Rgb(10, 5, 1)});
                         })));

  bitmap = Drawn(1, 12, [](Canvas& c) { c.FillRect({0, 0, 1, 1}, {.color = Rgb(210, 0, 0)}); });
  BoxBlur(bitmap);
  // Row y averages rows y - 10 to y + 10, and those above the top count as row 0. So 11 - y of the
  // 21 samples are 210, which gives 110 in row 0, 10 in row 10 and 0 in row 11.
  for (int y = 0; y < 12; ++y) EXPECT_EQ(bitmap.At(0, y), Rgb(110 - 10 * y, 0, 0));
}

}  // namespace
}  // namespace gfx

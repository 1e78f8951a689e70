/*
 * Checks image widgets by asking which picture covers a given pixel after the pointer, the focus
 * or the clock has moved. Hover tests move the pointer between kInside and kOutside, while the
 * transition test also reads the geometry of the picture's view partway through. The separator has
 * no picture, so its line is found by counting pixels of the text colour.
 */
#include "gui/toolkit/widgets/image.h"

#include "gui/toolkit/widgets/animated_image_button.h"
#include "gui/toolkit/widgets/image_button.h"
#include "gui/toolkit/widgets/separator.h"
#include "tests/host/toolkit/widgets/picture_fixture.h"

namespace toolkit {
namespace {

using ImageTest = PictureTest;
constexpr gfx::Point kInside{10, 10};
constexpr gfx::Point kOutside{900, 700};

TEST_F(ImageTest, TheHoverPictureComesAndGoes) {
  AddControl<CImage>(Desktop(),
                     {{PropWidth, 40}, {PropHeight, 40}, {PropImageId, 1}, {PropHoverImageId, 2}});
  EXPECT_EQ(PictureAt(5, 5), 1);
  MoveTo(kInside);
  EXPECT_EQ(PictureAt(5, 5), 2);
  MoveTo(kOutside);
  EXPECT_EQ(PictureAt(5, 5), 1);
}

TEST_F(ImageTest, AnImageButtonHasTwoSetsOfPictures) {
  auto& button = AddControl<CImageButton>(Desktop(), {{PropWidth, 40},
                                                      {PropHeight, 40},
                                                      {PropFocusable, true},
                                                      {PropImageId, 1},
                                                      {PropFocusImageId, 2},
                                                      {PropHoverImageId, 3},
                                                      {PropHoverFocusImageId, 4}});
  for (const auto& [alternate, at_rest, hovered] : {std::tuple{false, 1, 2}, {true, 3, 4}}) {
    button.SetAlternate(alternate);
    // The pass before leaves the pointer inside, so it has to go out before the picture at rest
    // can be read.
    MoveTo(kOutside);
    EXPECT_EQ(PictureAt(5, 5), at_rest);
    MoveTo(kInside);
    EXPECT_EQ(PictureAt(5, 5), hovered);
  }
  App().SetFocus(&button.GetView());
  Click(kInside);
  Press(fake::kEnter);
  // The parentheses make a vector of two equal codes, one for the click and one for Enter.
  EXPECT_EQ(TakeEventCodes(), std::vector(2, EventCode::kActivated));
  MoveTo(kOutside);
  EXPECT_EQ(PictureAt(5, 5), 2);  // The focus, over the second set.
}

TEST_F(ImageTest, ANewPictureSlidesOrGrowsIn) {
  auto& button = AddControl<CAnimatedImageButton>(
      Desktop(), {{PropWidth, 100}, {PropHeight, 40}, {PropImageId, 1}});
  const CView& picture = *button.GetContentView().GetFirstChild();
  button.SetImageId(2);
  button.StartTransition();
  // The new picture enters from the side, so at the start the old one still covers the left edge.
  // Halfway, the new one stands at x 50 of 100.
  EXPECT_EQ(PictureAt(5, 5), 1);
  RunFor(200ms);
  EXPECT_NEAR(picture.GetX(), 50, 8);

  // The slide is still under way here, so this also covers a transition that replaces an
  // unfinished one.
  button.SetTransitionMode(TransitionMode::kGrow);
  button.SetImageId(3);
  button.StartTransition();
  RunFor(200ms);
  EXPECT_EQ(picture.GetX(), 0);
  EXPECT_NEAR(picture.GetWidth(), 50, 8);
  RunFor(300ms);
  // The counted area is larger than the button, so a picture that grew past 100 by 40 would fail
  // as well.
  EXPECT_EQ(CountPixels({0, 0, 200, 100}, ColorOfPicture(3)), 100U * 40);

  Click(kInside);
  EXPECT_EQ(TakeEventCodes(), std::vector{EventCode::kActivated});
}

TEST_F(ImageTest, ASeparatorDrawsItsLineHoweverLowItIs) {
  // The separators stay on the desktop, so they stand 100 rows apart and each count covers just 50
  // rows. A count of 50 means one full row of the line, even where the separator is a single row
  // high.
  for (const auto& [y, height] : {std::pair{0, 40}, {100, 2}, {200, 1}}) {
    AddControl<CSeparator>(Desktop(),
                           {{PropY, y}, {PropWidth, 50}, {PropHeight, height}, {PropTextColor, 0}});
    EXPECT_EQ(CountPixels({0, y, 100, y + 50}, theme::kText), 50U) << height;
  }
  EXPECT_EQ(PixelAt(10, 21), theme::kText);
}

}  // namespace
}  // namespace toolkit

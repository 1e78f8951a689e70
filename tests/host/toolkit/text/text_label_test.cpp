#include "gui/toolkit/text/text_label.h"

#include <gtest/gtest.h>

#include "gui/toolkit/text/text_measure.h"
#include "gui/toolkit/text/tool_tip.h"
#include "platform/base/instance.h"
#include "platform/gfx/canvas.h"
#include "tests/support/reference_picture.h"

namespace toolkit {
namespace {

class TextLabelTest : public testing::Test {
 protected:
  TextLabelTest() { page_->SetSize(400, 300); }
  ~TextLabelTest() override {
    page_ = {};
    DestroyInstances();
  }

  int Width(std::u16string_view text) const { return TextMeasureRun(text, label_.GetFont()); }

  Ref<CView> page_ = CView::Create();
  CTextLabel& label_ = page_->Add<CTextLabel>();
  CView& view_ = label_.GetView();
};

TEST_F(TextLabelTest, AutoHeightMakesRoomForEveryLine) {
  view_.SetAutoHeight(true);
  view_.SetWidth(Width(u"three") + 5);
  label_.SetMarginY(2);
  label_.SetText(u"one two three");
  EXPECT_EQ(view_.GetHeight(), 74);

  view_.SetDrawShadow(true);
  label_.SetText(u"one two three");
  EXPECT_EQ(view_.GetHeight(), 82);

  // The margins push the last word onto a line of its own.
  view_.SetWidth(Width(u"one two"));
  label_.SetMarginX(3);
  label_.SetText(u"one two");
  EXPECT_EQ(label_.LayOut().Lines().size(), 2U);
  EXPECT_EQ(view_.GetHeight(), 2 * 22 + 16);
}

TEST_F(TextLabelTest, AutoSizeFitsTheTextWithoutItsEscapesOnOneLine) {
  view_.SetAutoSize(true);
  label_.SetMarginX(5);
  label_.SetText(u"\x1b[;45;mCPU Fan Speed");
  EXPECT_EQ(view_.GetWidth(), Width(u"CPU Fan Speed") + 10);
  EXPECT_EQ(view_.GetHeight(), 26);
  EXPECT_EQ(label_.LayOut().Lines().size(), 1U);

  label_.SetText(u"");
  EXPECT_EQ(view_.GetWidth(), 10);
  view_.SetWidth(77);
  label_.SetText(u"");
  EXPECT_EQ(view_.GetWidth(), 77);
}

TEST_F(TextLabelTest, AlignsTheBlockAndEachLine) {
  view_.SetSize(200, 40);
  label_.SetMarginX(4);
  label_.SetText(u"Save changes");
  const auto origin = [this](TextAlign align) {
    label_.SetHAlign(align);
    label_.SetVAlign(align);
    return label_.LayOut().Lines().back().origin;
  };
  const gfx::Point start = origin(TextAlign::kStart);
  const int width = Width(u"Save changes");
  EXPECT_EQ(start.x, 4);
  EXPECT_EQ(origin(TextAlign::kCenter), (gfx::Point{100 - width / 2, start.y + 9}));
  EXPECT_EQ(origin(TextAlign::kEnd), (gfx::Point{200 - width, start.y + 18}));

  label_.SetText(u"A first line\nSave changes");
  EXPECT_EQ(origin(TextAlign::kEnd), (gfx::Point{200 - width, start.y + 18}));
}

TEST_F(TextLabelTest, DrawsShadowColorsAndCaret) {
  gfx::Bitmap picture = *gfx::Bitmap::Create(130, 80);
  gfx::Canvas canvas{picture};
  canvas.Clear(0xff607080);
  view_.SetSize(130, 52);
  view_.SetForeColor(gfx::kWhite);
  view_.SetDrawShadow(true);
  label_.SetMarginX(4);
  label_.SetCaretVisible(true);
  label_.SetCaretIndex(10);
  label_.SetText(u"Ägypten \x1b[1;33;40mquickly typed");
  label_.Draw(canvas);

  canvas.Translate(0, 54);
  label_.SetText(u"");
  label_.Draw(canvas);
  EXPECT_TRUE(MatchesReference(picture, "toolkit/label"));
}

TEST_F(TextLabelTest, ToolTipKeepsItsWidthAndGrowsDownwards) {
  auto& tip = page_->Add<CToolTip>();
  const CView& bubble = tip.GetView();
  EXPECT_FALSE(bubble.GetVisible());
  tip.SetText(u"45 %");
  EXPECT_EQ(bubble.GetBounds(), (gfx::Rect{0, 0, 306, 26}));
  tip.SetText(std::u16string(60, u'0'));
  EXPECT_EQ(bubble.GetBounds(), (gfx::Rect{0, 0, 306, 42}));
  EXPECT_EQ(bubble.GetFirstChild()->GetBounds(), (gfx::Rect{3, 3, 303, 39}));
}

}  // namespace
}  // namespace toolkit

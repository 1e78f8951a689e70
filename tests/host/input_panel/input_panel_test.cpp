#include "gui/setup/input_panel/input_panel.h"

#include "board/input_panel/panel_driver.h"
#include "gui/setup/input_panel/panel_picture.h"
#include "gui/setup/session/front_ends.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/widgets/text_edit.h"
#include "platform/protocols/input_panel.h"
#include "platform/uefi/protocol.h"
#include "tests/support/toolkit_fixture.h"

namespace setup {
namespace {

using namespace toolkit;

class InputPanelTest : public ToolkitTest {
 protected:
  InputPanelTest() {
    ConnectGraphicalSetup();
    EXPECT_EQ(board::InstallInputPanel(), EFI_SUCCESS);
    driver_ = LocateProtocol<InputPanelProtocol>();
    field_.SetValueType(ValueType::kText);
    field_.SetValue(TextLimits{0, 10});
    field_.SetDisplayData(u"");
    Focus().FocusFirst();
  }
  ~InputPanelTest() override { ReleaseSessionState(); }

  gfx::Point Corner() const {
    uint32_t x = 0;
    uint32_t y = 0;
    driver_->GetPosition(driver_, 0, &y, &x);
    return {static_cast<int>(x), static_cast<int>(y)};
  }
  gfx::Point OnPanel(int x, int y) const { return {Corner().x + x, Corner().y + y}; }
  bool WindowIsShown() { return PixelAt(Corner().x, Corner().y - 5) == theme::kTitle; }

  InputPanelProtocol* driver_ = nullptr;
  CTextEdit& field_ =
      AddControl<CTextEdit>(Desktop(), {{PropWidth, 200}, {PropHeight, 30}, {PropFocusable, true}});
};

TEST_F(InputPanelTest, DraggedOffTheScreenItReturnsAndStaysOpen) {
  Click(field_.GetView());
  ASSERT_TRUE(WindowIsShown());
  EXPECT_FALSE(RoutePanelPointer(OnPanel(0, 10)));
  EXPECT_TRUE(RoutePanelPointer(OnPanel(1, 1)));

  Drag(OnPanel(300, -10), {20, 300});
  EXPECT_EQ(Corner(), (gfx::Point{2, 310}));
  EXPECT_TRUE(WindowIsShown());
  EXPECT_TRUE(ScreenEqualsFullRepaint());

  Click({900, 100});
  EXPECT_FALSE(WindowIsShown());
}

TEST_F(InputPanelTest, ToggledPanelOutlastsFieldsAndMakesWayForDialogs) {
  ASSERT_EQ(ToggleInputPanel(), EFI_SUCCESS);
  Click(field_.GetView());
  Focus().DropFocus(field_.GetView());
  EXPECT_TRUE(WindowIsShown());
  KeepInputPanelWithPage(true);
  EXPECT_FALSE(WindowIsShown());
  KeepInputPanelWithPage(false);
  EXPECT_TRUE(WindowIsShown());
}

TEST_F(InputPanelTest, EachRunOfSetupGetsItsOwnWindow) {
  Click(field_.GetView());
  ReleaseSessionState();
  EXPECT_EQ(driver_->IsShown, 0);
  EXPECT_EQ(Desktop().GetLastChild(), &field_.GetView());
  Click(field_.GetView());
  EXPECT_TRUE(WindowIsShown());
}

TEST(PanelPictureTest, BlocksPastTheEdgeAreClipped) {
  const fake::Machine machine;
  using Pixel = EFI_GRAPHICS_OUTPUT_BLT_PIXEL;
  constexpr gfx::Rect kPanel{10, 10, 14, 14};
  std::vector<Pixel> block = {{1}, {2}, {3}, {4}};
  PanelPicture picture;
  picture.Draw(kPanel, {block.data(), 9, 9, 2, 2});
  picture.Draw(kPanel, {block.data(), 13, 13, 2, 2});
  picture.Draw(kPanel, {block.data(), SIZE_MAX, 10, 2, 2});
  EXPECT_EQ(picture.Get()->At(0, 0), 0xff000004);
  EXPECT_EQ(picture.Get()->At(1, 1), 0);

  block.assign(4, {9});
  picture.Read(kPanel, {block.data(), 13, 12, 2, 2});
  EXPECT_EQ(block, (std::vector<Pixel>{{0}, {9}, {1}, {9}}));
}

}  // namespace
}  // namespace setup

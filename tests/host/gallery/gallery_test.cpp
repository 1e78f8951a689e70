/*
 * Shows the gallery page on a fake machine and checks it in two ways: drawn once for a picture,
 * and after thousands of random clicks, moves and keys. The fixture sets up images, strings and
 * fonts before it builds the page that both tests work on. The random run then takes the page down
 * and looks for leftover windows and pool blocks.
 */
#include "tests/gallery/gallery.h"

#include <filesystem>
#include <random>

#include "board/devices/image_source.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/text/font_table.h"
#include "platform/hii/strings.h"
#include "resources/string_package.h"
#include "tests/fake/folders.h"
#include "tests/support/reference_picture.h"
#include "tests/support/toolkit_fixture.h"

namespace toolkit {
namespace {

class GalleryTest : public ToolkitTest {
 protected:
  GalleryTest() {
    machine_.firmware().Flash(fake::ReadHostFile(fake::BuildPath("board.fv")));
    EXPECT_EQ(board::InstallImageSource(), EFI_SUCCESS);
    EXPECT_EQ(RegisterEngineStrings(machine_.image()), EFI_SUCCESS);
    FontTable::GetInstance().LoadFonts();
    page_ = gallery::ShowGallery();
  }

  // Declared before page_, so the strings are published before the constructor's body runs and
  // outlive the page.
  Result<InstalledProtocol> strings_ = resources::PublishStringPackage(machine_.image());
  setup::PageTree page_;
};

// The picture is for someone to look at.
TEST_F(GalleryTest, DrawsEveryPanel) {
  std::filesystem::create_directories(fake::BuildPath("pictures"));
  WritePng(Screenshot(), fake::BuildPath("pictures/gallery.png"));
  for (const setup::PageTree& panel : page_->children) {
    EXPECT_GT(CountPixels(panel->View()->GetBounds(), theme::kHeading), 0U);
  }
}

class RandomInputTest : public GalleryTest, public testing::WithParamInterface<uint32_t> {
 protected:
  static constexpr int kEvents = 2500;

  // Gives 0 to limit - 1; limit must be positive, since zero would divide by zero.
  int Below(int limit) { return static_cast<int>(random_() % limit); }

  void SendRandomEvent() {
    const fake::Key keys[] = {SCAN_UP,  SCAN_DOWN,    SCAN_LEFT,      SCAN_RIGHT, SCAN_HOME,
                              SCAN_END, SCAN_PAGE_UP, SCAN_PAGE_DOWN, SCAN_ESC,   SCAN_DELETE,
                              SCAN_F4,  fake::kEnter, u'\t',          u'\b',      u'+',
                              u'-',     u' ',         u'7',           u'f'};
    // Also the wheel and the third button, and buttons that are never released in turn.
    constexpr PointerStateCode kCodes[] = {
        PointerStateCode::kLeftButton,  PointerStateCode::kLeftButton,
        PointerStateCode::kNeutral,     PointerStateCode::kNeutral,
        PointerStateCode::kRightButton, PointerStateCode::kThirdButton,
        PointerStateCode::kWheelUp,     PointerStateCode::kWheelDown};
    // Braces evaluate left to right, so x takes the first random number and y the second whatever
    // the compiler.
    const gfx::Point anywhere{Below(1024), Below(768)};
    const gfx::Point now = App().GetPointerPosition();

    // Cases 4 to 7 fall to default, so about half of the events are keys.
    switch (Below(8)) {
      case 0: Click(anywhere); break;
      case 1: MoveTo(anywhere); break;
      // Moves by -40 to 40 each way, which keeps the pointer near what it last touched.
      case 2: MoveTo({now.x + Below(81) - 40, now.y + Below(81) - 40}); break;
      case 3: PressButton(kCodes[Below(std::size(kCodes))]); break;
      default: Press(keys[Below(std::size(keys))]); break;
    }
    machine_.clock().Advance(Below(40) * 1ms);
  }

  std::mt19937 random_{GetParam()};
};

// What is allocated with `new` is watched by the leak sanitizer.
TEST_P(RandomInputTest, LeavesACorrectScreenAndNothingBehind) {
  // Settles pending work so that the baseline counts a finished page.
  Turn();
  const size_t blocks = machine_.pool().live_blocks();
  for (int event = 0; event < kEvents; ++event) SendRandomEvent();
  EXPECT_TRUE(ScreenEqualsFullRepaint());

  App().CancelPointerCapture();
  page_.reset();
  setup::ReleaseSessionState();
  Turn();
  EXPECT_EQ(Desktop().GetFirstChild(), nullptr);
  // The baseline was taken with the page open, so fewer blocks are fine and more mean a leak.
  EXPECT_LE(machine_.pool().live_blocks(), blocks);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace toolkit

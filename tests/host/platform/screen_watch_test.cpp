// Telling whether other code drew on the screen.

#include "platform/uefi/screen_watch.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/graphics_output.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/tables.h"
#include "tests/fake/machine.h"

namespace {

using Graphics = EFI_GRAPHICS_OUTPUT_PROTOCOL;

class ScreenWatchTest : public testing::Test {
 protected:
  static void Fill(Graphics& output) {
    EFI_GRAPHICS_OUTPUT_BLT_PIXEL white{0xFF, 0xFF, 0xFF, 0};
    output.Blt(&output, &white, EfiBltVideoFill, 0, 0, 10, 10, 20, 20, 0);
  }

  fake::Machine machine_;
  Graphics& graphics_ = *LocateProtocol<Graphics>();
  EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL& text_ = *SystemTable().ConOut;
};

TEST_F(ScreenWatchTest, OnlyTheOutermostWatchStepsInAndEachTellsOfItsOwnTime) {
  const auto blt = graphics_.Blt;
  const auto output_string = text_.OutputString;
  {
    const ScreenWatch outer;
    EXPECT_NE(graphics_.Blt, blt);
    EXPECT_NE(text_.OutputString, output_string);
    EXPECT_FALSE(outer.SawDrawing());
    {
      const ScreenWatch inner;
      text_.OutputString(&text_, u"Reset keys?");
      EXPECT_TRUE(inner.SawDrawing());
    }
    EXPECT_NE(graphics_.Blt, blt);
    EXPECT_TRUE(outer.SawDrawing());
  }
  EXPECT_EQ(graphics_.Blt, blt);
  EXPECT_EQ(text_.OutputString, output_string);

  const ScreenWatch later;
  EXPECT_FALSE(later.SawDrawing());
  Fill(graphics_);
  EXPECT_TRUE(later.SawDrawing());
  EXPECT_EQ(machine_.display().PixelAt(15, 15), gfx::kWhite) << "the Blt reached the display";
}

TEST_F(ScreenWatchTest, AModeChangedBehindItsBackCountsAndWhoeverSteppedInFrontKeepsItsPlace) {
  const auto set_mode = graphics_.SetMode;
  const auto blt = graphics_.Blt;
  static int traced;
  traced = 0;
  static decltype(Graphics::Blt) traced_blt;
  {
    const ScreenWatch watch;
    set_mode(&graphics_, 1);
    EXPECT_TRUE(watch.SawDrawing());

    traced_blt = std::exchange(
        graphics_.Blt, [](Graphics* self, EFI_GRAPHICS_OUTPUT_BLT_PIXEL* buffer,
                          EFI_GRAPHICS_OUTPUT_BLT_OPERATION operation, size_t source_x,
                          size_t source_y, size_t destination_x, size_t destination_y, size_t width,
                          size_t height, size_t bytes_per_row) EFIAPI {
          ++traced;
          return traced_blt(self, buffer, operation, source_x, source_y, destination_x,
                            destination_y, width, height, bytes_per_row);
        });
  }
  EXPECT_EQ(graphics_.SetMode, set_mode);
  EXPECT_NE(graphics_.Blt, blt);
  Fill(graphics_);
  EXPECT_EQ(traced, 1);
  EXPECT_EQ(machine_.display().PixelAt(15, 15), gfx::kWhite);
}

}  // namespace

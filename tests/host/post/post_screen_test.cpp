#include "engine/post/post_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/post/logo_image.h"
#include "engine/post/native_mode.h"
#include "engine/run_state.h"
#include "platform/base/byte_reader.h"
#include "platform/image/bmp.h"
#include "platform/protocols/boot_logo_invalidate.h"
#include "platform/protocols/oem_badging.h"
#include "platform/protocols/post_images.h"
#include "platform/protocols/post_ui_provider.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocols/edid_active.h"
#include "platform/variables/boot_flow_variables.h"
#include "tests/support/driver_machine.h"
#include "tests/support/pillow_sample.h"
#include "tests/support/printers.h"
#include "tests/support/reference_picture.h"

namespace {

using namespace std::chrono_literals;

constexpr uint32_t kLogoColor = 0x2080C0;
constexpr uint32_t kBannerColor = 0x40C040;
constexpr uint32_t kPromptColor = 0x989898;
constexpr uint32_t kProgressColor = 0xC0C0C0;
// Our arithmetic is a little coarser than that of the program that reads the file for the test.
constexpr int kJpegTolerance = 6;

class PostScreenTest : public testing::Test {
 protected:
  explicit PostScreenTest(fake::MachineOptions options = {}) : machine_{std::move(options)} {
    machine_.SetPicture(kLogoFile, 800, 600, kLogoColor);
    machine_.SetPicture(kBannerFile, 640, 40, kBannerColor);
    machine_.SetLogoMode(LogoMode::kLogo);
  }

  void AttachMonitor(int width, int height, uint32_t edid_size = 128, bool preferred = true) {
    edid_.assign(128, 0);
    edid_[24] = preferred ? 0x02 : 0;
    edid_[56] = width & 0xFF;
    edid_[58] = width >> 8 << 4;
    edid_[59] = height & 0xFF;
    edid_[61] = height >> 8 << 4;
    edid_ = Bytes(edid_.begin(), edid_.begin() + edid_size);
    monitor_ = {edid_size, edid_.data()};
    if (!machine_.handles().Find<EFI_EDID_ACTIVE_PROTOCOL>()) {
      machine_.handles().Install(&monitor_, machine_.display().handle());
    }
  }

  // The smallest rectangle around the pixels of a colour.
  gfx::Rect Extent(uint32_t color) {
    const gfx::Bitmap screen = machine_.display().Screenshot();
    gfx::Rect extent;
    for (int y = 0; y < screen.Height(); ++y) {
      const gfx::Pixel* row = screen.Row(y);
      int left = 0;
      int right = screen.Width();
      while (left < right && row[left] != (color | gfx::kBlack)) ++left;
      while (left < right && row[right - 1] != (color | gfx::kBlack)) --right;
      if (left < right) extent = extent.Union({left, y, right, y + 1});
    }
    return extent;
  }

  fake::DriverMachine machine_;
  Bytes edid_;
  EFI_EDID_ACTIVE_PROTOCOL monitor_{};
};

TEST_F(PostScreenTest, TheScaledLogoIsPublishedAndSurvivesInvalidation) {
  machine_.SetLogoMode(LogoMode::kScaledLogo);
  AttachMonitor(1920, 1080);
  machine_.LoadDriver();
  EXPECT_EQ(Extent(kLogoColor), gfx::Rect::FromSize(672, 196, 576, 432));
  EXPECT_FALSE(Extent(kPromptColor).IsEmpty());

  machine_.handles().Find<BOOT_LOGO_INVALIDATE_PROTOCOL>()->InvalidateBootLogo();
  ASSERT_EQ(machine_.acpi_tables().count(), 1U);
  const Bytes table = machine_.acpi_tables().Find("BGRT").value();
  EXPECT_EQ(SumBytes(table), 0);
  ByteReader in{table};
  in.Seek(24);
  EXPECT_EQ(in.U32(), 0x01072009U);  // The OEM's revision,
  in.Skip(4);
  EXPECT_EQ(in.U32(), 0x00010013U);  // and the creator's.
  in.Seek(38);
  EXPECT_EQ(in.U16(), 0);
  const auto* image = reinterpret_cast<const uint8_t*>(in.U64());
  EXPECT_EQ(in.U32(), 672U);
  EXPECT_EQ(in.U32(), 196U);
  const auto logo = engine::DecodeLogoImage({image, 0x400000});
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->Bounds(), (gfx::Rect{0, 0, 576, 432}));
  EXPECT_EQ(logo->At(575, 431) & 0xFFFFFF, kLogoColor);
}

TEST_F(PostScreenTest, TheModeFollowsOnlyAWholeEdidWithAPreferredTiming) {
  machine_.SetLogoMode(LogoMode::kScaledLogo);
  machine_.LoadDriver();
  const struct {
    int width;
    int height;
    uint32_t size;
    bool preferred;
    fake::Resolution mode;
  } cases[] = {
      {640, 480, 128, true, {640, 480}},     {1920, 1080, 127, true, {1024, 768}},
      {2560, 1440, 128, true, {1920, 1080}}, {1920, 1080, 128, false, {1024, 768}},
      {1600, 1200, 128, true, {800, 600}},   {1280, 1024, 128, true, {1024, 768}},
  };
  for (const auto& [width, height, size, preferred, mode] : cases) {
    AttachMonitor(width, height, size, preferred);
    engine::SetGopModeFromEdid();
    EXPECT_EQ(machine_.display().resolution(), mode) << width << " x " << height;
  }
}

TEST_F(PostScreenTest, AnUnscaledLogoIsCentredAndGetsTheModeThatItNeeds) {
  const struct {
    int width;
    int height;
    gfx::Rect place;
  } cases[] = {
      {200, 100, gfx::Rect::FromSize(412, 243, 200, 100)},  // Small: on the golden section.
      {800, 600, gfx::Rect::FromSize(112, 84, 800, 600)},
      {1800, 1000, gfx::Rect::FromSize(60, 40, 1800, 1000)},
      {2000, 1000, {}},
  };
  machine_.SetSetupByte(&SetupVariable::show_setup_prompt, 0);
  for (const auto& [width, height, place] : cases) {
    machine_.SetPicture(kLogoFile, width, height, kLogoColor);
    machine_.PowerCycle();
    machine_.LoadDriver();
    EXPECT_EQ(Extent(kLogoColor), place) << width;
    EXPECT_TRUE(Extent(kPromptColor).IsEmpty());
    EXPECT_EQ(machine_.acpi_tables().count(), 0U);
  }
}

TEST_F(PostScreenTest, ALogoThatCannotBeDrawnLeavesNoTable) {
  machine_.SetLogoMode(LogoMode::kScaledLogo);
  machine_.SetPicture(kLogoFile, 4000, 1, kLogoColor);  // Scales to a height of 0.
  machine_.LoadDriver();
  EXPECT_TRUE(Extent(kLogoColor).IsEmpty());
  EXPECT_EQ(machine_.acpi_tables().count(), 0U);

  machine_.firmware().main().Remove(kLogoFile);
  machine_.firmware().main().AddSection(kLogoFile, {EFI_SECTION_RAW, {'B', 'M', 1, 2, 3}});
  machine_.PowerCycle();
  EXPECT_EQ(machine_.LoadDriver(), EFI_SUCCESS);
  EXPECT_EQ(machine_.display().blt_count(), 1U);  // Only the clearing after the mode change.
  EXPECT_EQ(machine_.acpi_tables().count(), 0U);
}

TEST_F(PostScreenTest, AJpegLogoIsDrawnUnlessItNamesTablesThatTheDecoderDoesNotUse) {
  const struct {
    const char* options;
    bool is_drawn;
  } cases[] = {{"-restart 1B", true}, {"-qslots 1,0,0", false}};
  const gfx::Rect place = gfx::Rect::FromSize(480, 269, 64, 48);  // On the golden section.
  machine_.SetSetupByte(&SetupVariable::show_setup_prompt, 0);
  for (const auto& [options, is_drawn] : cases) {
    SCOPED_TRACE(options);
    auto [file, expected] = MakePillowSample("CJPEG RGB", 64, 48, options);
    machine_.firmware().main().Remove(kLogoFile);
    machine_.firmware().main().AddSection(kLogoFile, {EFI_SECTION_RAW, std::move(file)});
    machine_.PowerCycle();
    machine_.LoadDriver();
    const gfx::Bitmap shown = machine_.display().Screenshot(place);
    if (is_drawn) {
      EXPECT_TRUE(SamePixels(shown, expected, kJpegTolerance));
    } else {
      EXPECT_TRUE(std::ranges::all_of(shown.Pixels(),
                                      [](gfx::Pixel pixel) { return pixel == gfx::kBlack; }));
    }
  }
}

TEST_F(PostScreenTest, ABadgeWidensThePublishedLogoAndABadOneWithholdsIt) {
  static Bytes badge;
  const gfx::Bitmap picture = gfx::Bitmap::Create(10, 10).value();
  badge.resize(EncodedBmpSize(picture, BmpDepth::k24Bit));
  EncodeBmp(picture, BmpDepth::k24Bit, badge);
  OEM_BADGING_PROTOCOL badging{[](OEM_BADGING_PROTOCOL*, uint32_t* instance, uint32_t*,
                                  uint8_t** image, uint64_t* size, ImagePlacement* placement,
                                  uint64_t* x, uint64_t* y) EFIAPI {
    if ((*instance)++ != 0) return EFI_NOT_FOUND;
    *image = static_cast<uint8_t*>(CopyToPool(badge));
    *size = badge.size();
    *placement = ImagePlacement::kLeftTop;
    *x = *y = 5;
    return EFI_SUCCESS;
  }};
  machine_.SetLogoMode(LogoMode::kScaledLogo);
  machine_.handles().Install(&badging);
  machine_.LoadDriver();
  const Bytes table = machine_.acpi_tables().Find("BGRT").value();
  EXPECT_EQ(ElementsFromBytes<uint32_t>(ByteSpan{table}.last(8)), (std::vector<uint32_t>{5, 5}));

  badge.resize(20);
  machine_.PowerCycle();
  machine_.handles().Install(&badging);
  machine_.LoadDriver();
  EXPECT_FALSE(Extent(kLogoColor).IsEmpty());
  EXPECT_TRUE(Extent(kPromptColor).IsEmpty());
  EXPECT_EQ(machine_.acpi_tables().count(), 0U);
}

TEST_F(PostScreenTest, PlacementsCountFromTheirEdgesAndAreClipped) {
  machine_.LoadDriver();
  const gfx::Bitmap image = gfx::Bitmap::Create(100, 50).value();
  using enum ImagePlacement;
  const std::pair<engine::Placement, gfx::Rect> cases[] = {
      {{kRightTop, 10, 20}, {914, 20, 1014, 70}},   {{kRightBottom, 10, 20}, {914, 698, 1014, 748}},
      {{kLeftCenter, 10, 20}, {10, 359, 110, 409}}, {{kCenterBottom, 10, 20}, {462, 698, 562, 748}},
      {{kAbsolute, -30, 740}, {0, 740, 70, 768}},   {{kAbsolute, 1024, 0}, {}},
      {{kRightBottom, INT64_MAX, INT64_MIN}, {}},
  };
  for (const auto& [placement, place] : cases) {
    EXPECT_EQ(engine::DrawImageAtPlacement(image, placement), place);
  }
}

TEST_F(PostScreenTest, ScalingInterpolatesAndRepeatsTheLastPixel) {
  gfx::Bitmap source = gfx::Bitmap::Create(2, 1).value();
  source.Row(0)[0] = 0xFF00FF00;
  source.Row(0)[1] = 0xFFFF0040;
  const gfx::Bitmap scaled = engine::ScaleImageBilinear(source, {4, 2}).value();
  EXPECT_EQ(std::vector(scaled.Row(1), scaled.Row(1) + 4),
            (std::vector<gfx::Pixel>{0xFF00FF00, 0xFF7F7F20, 0xFFFF0040, 0xFFFF0040}));
}

TEST_F(PostScreenTest, TabShowsTheBannerAndTheMessagesWrittenUnderTheLogo) {
  machine_.LoadDriver();
  machine_.services().ShowPostText(u"Memory: 16 GB");
  EXPECT_FALSE(machine_.console().Shows(u"Memory"));

  machine_.Press(fake::kTab);
  EXPECT_TRUE(Extent(kLogoColor).IsEmpty());
  EXPECT_EQ(Extent(kBannerColor), gfx::Rect::FromSize(192, 146, 640, 40));
  EXPECT_EQ(machine_.console().Row(3), u"Memory: 16 GB");
  EXPECT_EQ(machine_.console_control().mode(), EfiConsoleControlScreenText);
  EXPECT_EQ(machine_.services().ShowTextPostScreen(), EFI_UNSUPPORTED);

  engine::ResetPostScreen();
  EXPECT_EQ(machine_.console().Row(3), u"Memory: 16 GB");
}

TEST_F(PostScreenTest, TheLogoComesBackAfterThePasswordPrompt) {
  machine_.SetPasswords(u"OPEN", u"");
  machine_.StartPost();
  EXPECT_TRUE(Extent(kLogoColor).IsEmpty());
  machine_.Type(u"open\r");
  EXPECT_EQ(Extent(kLogoColor), gfx::Rect::FromSize(112, 84, 800, 600));
}

TEST_F(PostScreenTest, TheLogoModeIsReadWhereverThePasswordVariableHoldsIt) {
  for (const auto& [size, shows_logo] :
       {std::pair{80, false}, {81, true}, {82, true}, {181, true}}) {
    machine_.SetLogoMode(LogoMode::kLogo);
    machine_.ResizePasswordVariable(size);
    machine_.PowerCycle();
    machine_.LoadDriver();
    EXPECT_EQ(Extent(kLogoColor).IsEmpty(), !shows_logo) << size;
  }
}

TEST_F(PostScreenTest, TheNoticeOfNoBootOptionTakesTheLogoAway) {
  machine_.variables().Set(kBootFlowVariable, BytesOf(engine::BOOT_FLOW_RETRY), kVolatile);
  machine_.StartPost();
  EXPECT_TRUE(machine_.console().Shows(u"No option to boot to."));
  EXPECT_TRUE(Extent(kLogoColor).IsEmpty());
  EXPECT_TRUE(Extent(kPromptColor).IsEmpty());
  EXPECT_EQ(machine_.console_control().mode(), EfiConsoleControlScreenText);
}

class LateConsoleTest : public PostScreenTest {
 protected:
  LateConsoleTest() : PostScreenTest{{.without = {EFI_CONSOLE_CONTROL_PROTOCOL::kGuid}}} {}

  void InstallConsoleControl() {
    EFI_HANDLE handle = nullptr;
    BootServices().InstallProtocolInterface(&handle, &EFI_CONSOLE_CONTROL_PROTOCOL::kGuid,
                                            EFI_NATIVE_INTERFACE,
                                            machine_.console_control().protocol());
  }
};

TEST_F(LateConsoleTest, TheLastConsoleStartsTheScreenAndAnEarlyProgressBar) {
  machine_.LoadDriver();
  auto& services = machine_.services();
  EXPECT_EQ(services.AdvanceProgressBar(), EFI_UNSUPPORTED);
  EXPECT_EQ(services.BeginProgressBar(10, 10, 100, 10, 0), EFI_INVALID_PARAMETER);
  EXPECT_EQ(services.BeginProgressBar(10, 10, 100, 10, 3), EFI_SUCCESS);
  services.AdvanceProgressBar();
  EXPECT_EQ(machine_.display().blt_count(), 0U);

  InstallConsoleControl();
  EXPECT_EQ(services.QueryEngineState(0, 0, 0, 0), engine::ENGINE_STATE_POST_LOGO);
  EXPECT_EQ(Extent(kProgressColor), gfx::Rect::FromSize(10, 10, 99, 10));
  EXPECT_EQ(machine_.display().PixelAt(75, 15), kProgressColor | gfx::kBlack);
  EXPECT_EQ(machine_.display().PixelAt(76, 15), gfx::kBlack);
}

TEST_F(LateConsoleTest, ThePasswordIsAskedForWhenTheKeyboardComesAfterTheLastNotification) {
  machine_.SetPasswords(u"OPEN", u"");
  machine_.SetTimeout(0);
  machine_.AddBootOption(1);
  auto* keyboard = std::exchange(machine_.system_table().ConIn, nullptr);
  machine_.LoadDriver();
  InstallConsoleControl();
  machine_.system_table().ConIn = keyboard;

  machine_.StartPost();
  for (int attempt = 0; attempt < 3; ++attempt) machine_.Type(u"no\r\r");
  machine_.Type(u"open\r");
  machine_.RunFor(5s);
  EXPECT_TRUE(machine_.running());
  EXPECT_TRUE(machine_.booted().empty());
}

TEST_F(LateConsoleTest, WithoutConsoleControlTheBootPhaseDrawsTheScreenItself) {
  machine_.SetTimeout(1);
  machine_.AddBootOption(1);
  machine_.StartPost();
  EXPECT_FALSE(Extent(kLogoColor).IsEmpty());
  ASSERT_TRUE(machine_.RunToEnd());
  EXPECT_EQ(machine_.booted(), std::vector<uint16_t>{1});
}

// Records the calls that it gets, and answers every message box with its second button.
struct Provider {
  static inline std::vector<ProviderValueId> shared;
  static inline EFI_STATUS share_status;

  static EFI_STATUS EFIAPI Share(ProviderValueId id, bool, void*, void*) {
    shared.push_back(id);
    return share_status;
  }
  static EFI_STATUS EFIAPI Initialize(EFI_HANDLE, EFI_SYSTEM_TABLE*) { return EFI_SUCCESS; }
  static EFI_STATUS EFIAPI MessageBox(const char16_t*, const char16_t*, uint32_t, uint8_t* choice) {
    *choice = 1;
    return EFI_WARN_WRITE_FAILURE;
  }

  POST_UI_PROVIDER_PROTOCOL protocol{.ProviderMessageBox = MessageBox,
                                     .ProviderInitialize = Initialize,
                                     .ProviderShareValue = Share};
};

TEST_F(PostScreenTest, AProviderGetsTheDialogsUnlessItRefusesTheEnginesValues) {
  Provider provider;
  Provider::share_status = EFI_SUCCESS;
  machine_.handles().Install(&provider.protocol);
  machine_.LoadDriver();
  auto& services = machine_.services();

  uint8_t choice = 0;
  Provider::shared.clear();
  EXPECT_EQ(services.ShowMessageBox(u"Title", u"Sure?", kBoxYesNo, &choice),
            EFI_WARN_WRITE_FAILURE);
  EXPECT_EQ(choice, 1);
  EXPECT_EQ(Provider::shared.size(), 10U);
  EXPECT_EQ(services.ShowPostMenu(nullptr, 0, 0, nullptr, 0, nullptr), EFI_NOT_READY);

  Provider::share_status = EFI_UNSUPPORTED;
  machine_.Start([&] { services.ShowMessageBox(u"Title", u"Sure?", kBoxYesNo, &choice); });
  EXPECT_TRUE(machine_.console().Shows(u"Sure?"));
}

}  // namespace

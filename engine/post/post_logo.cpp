#include "engine/post/post_logo.h"

#include <cstring>
#include <utility>

#include "engine/post/boot_logo_table.h"
#include "engine/post/native_mode.h"
#include "engine/post/post_screen.h"
#include "platform/base/byte_reader.h"
#include "platform/base/instance.h"
#include "platform/hii/hii_protocols.h"
#include "platform/hii/text_metrics.h"
#include "platform/image/bmp.h"
#include "platform/protocols/boot_image_source.h"
#include "platform/protocols/oem_badging.h"
#include "platform/protocols/post_images.h"
#include "platform/uefi/firmware_volume.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/setup_variable.h"
#include "resources/strings/post.h"

namespace engine {
namespace {

constexpr Resolution kLargeScreen{3840, 2160};
constexpr Placement kPromptPlacement{.anchor = ImagePlacement::kCenterBottom, .y = 60};
constexpr EFI_GRAPHICS_OUTPUT_BLT_PIXEL kPromptGrey{0x98, 0x98, 0x98, 0};
constexpr EFI_GRAPHICS_OUTPUT_BLT_PIXEL kBlack{};

struct LogoScreen {
  Resolution resolution;  // 0 x 0 until a picture has been drawn.
};

void NoteLogoResolution() { Instance<LogoScreen>().resolution = GetScreenResolution(); }

bool IsLargeScreen() {
  const Resolution screen = GetScreenResolution();
  return screen.width >= kLargeScreen.width || screen.height >= kLargeScreen.height;
}

bool FitsScreen(const gfx::Bitmap& image) {
  const Resolution screen = GetScreenResolution();
  return image.Width() <= screen.width && image.Height() <= screen.height;
}

uint8_t SetupPromptSetting() { return ReadSetupVariable().ValueOr({}).show_setup_prompt; }

// Pictures that are drawn together, and the part of the screen that they cover.
class LogoPass {
 public:
  enum class Size { kAsStored, kScaled };

  explicit LogoPass(Size size = Size::kAsStored) : size_{size} {}

  // Returns the picture's own height; 0 when it could not be decoded.
  int DrawLogoImage(ByteSpan file, const Placement& placement) {
    const bool first = std::exchange(first_, false);
    PickGraphicsOutput();
    const auto image = GraphicsOutput() ? DecodeLogoImage(file) : EFI_UNSUPPORTED;
    if (!image) {
      all_drawn_ = false;
      return 0;
    }
    if (size_ == Size::kScaled) {
      DrawScaled(*image, placement);
    } else {
      if (first && !FitsScreen(*image)) SetClosestGraphicsMode({image->Width(), image->Height()});
      if (FitsScreen(*image)) Draw(*image, placement);
    }
    NoteLogoResolution();
    return image->Height();
  }

  bool AllDrawn() const { return all_drawn_; }
  const gfx::Rect& LogoBoundingBox() const { return logo_box_; }

 private:
  void Draw(const gfx::Bitmap& image, const Placement& placement) {
    logo_box_ = logo_box_.Union(DrawImageAtPlacement(image, placement));
  }

  void DrawScaled(const gfx::Bitmap& image, Placement placement) {
    const Resolution screen = GetScreenResolution();
    const Resolution size = ScaledLogoSize({image.Width(), image.Height()}, screen);
    if (size.Bounds().IsEmpty()) return;
    const auto scaled = ScaleImageBilinear(image, size);
    const gfx::Bitmap& drawn = scaled ? *scaled : image;
    if (placement.anchor == ImagePlacement::kCenterTop) {
      placement.y = LogoTop(drawn.Height(), screen);
    }
    Draw(drawn, placement);
  }

  Size size_;
  bool first_ = true;
  bool all_drawn_ = true;
  gfx::Rect logo_box_;
};

void DrawBadges(OEM_BADGING_PROTOCOL& badging, LogoPass& pass) {
  for (uint32_t instance = 0;;) {
    uint32_t format = 0;
    uint8_t* data = nullptr;
    uint64_t size = 0;
    ImagePlacement anchor{};
    uint64_t x = 0;
    uint64_t y = 0;
    if (Failed(badging.GetImage(&badging, &instance, &format, &data, &size, &anchor, &x, &y)))
      return;
    const PoolBuffer file{data, size};
    pass.DrawLogoImage(file.Span(), {anchor, static_cast<int64_t>(x), static_cast<int64_t>(y)});
  }
}

// The source hands out no size, so the one in the file's header has to do.
ByteSpan WholeBmpFile(const uint8_t* file) {
  constexpr size_t kSignatureSize = 2;
  if (file == nullptr || !HasBmpSignature({file, kSignatureSize})) return {};
  return {file, ByteReader{{file + kSignatureSize, sizeof(uint32_t)}}.U32()};
}

}  // namespace

void DrawPostLogo() {
  const auto logo = ReadFvRawSection(kLogoFile);
  const bool native_logo_mode = logo && IsNativeLogoMode();
  if (native_logo_mode) SetGopModeFromEdid();

  LogoPass pass{native_logo_mode ? LogoPass::Size::kScaled : LogoPass::Size::kAsStored};
  if (logo) {
    pass.DrawLogoImage(logo->Span(),
                       {native_logo_mode ? ImagePlacement::kCenterTop : ImagePlacement::kCenter});
  }
  for (const EFI_HANDLE handle : LocateHandles<OEM_BADGING_PROTOCOL>()) {
    if (auto* badging = HandleProtocol<OEM_BADGING_PROTOCOL>(handle)) DrawBadges(*badging, pass);
  }
  NoteLogoResolution();
  if (!logo || !pass.AllDrawn()) return;

  if (native_logo_mode) PublishBgrtTable(pass.LogoBoundingBox());
  if (!IsLargeScreen() && SetupPromptSetting() == 1) {
    DrawTextImage(GetConsoleString(str::SetupPrompt), kPromptPlacement, kPromptGrey, kBlack);
  }
}

void DrawLargeScreenPrompt() {
  if (!IsLargeScreen() || SetupPromptSetting() == 0) return;
  if (const auto prompt = ReadFvRawSection(kLargeScreenPromptFile)) {
    LogoPass{}.DrawLogoImage(prompt->Span(), {ImagePlacement::kCenterBottom});
  }
}

int DrawBanner(gfx::Point position) {
  const auto banner = ReadFvRawSection(kBannerFile);
  if (!banner) return 0;
  return LogoPass{}.DrawLogoImage(banner->Span(),
                                  {ImagePlacement::kLeftTop, position.x, position.y});
}

EFI_STATUS DrawTextImage(std::u16string_view text, const Placement& placement,
                         EFI_GRAPHICS_OUTPUT_BLT_PIXEL foreground,
                         EFI_GRAPHICS_OUTPUT_BLT_PIXEL background) {
  if (SystemTable().ConOut == nullptr) return EFI_NOT_READY;
  PickGraphicsOutput();
  if (Failed(LocateHiiProtocols()) || !GraphicsOutput() || !GraphicsLogoFlag()) {
    return EFI_UNSUPPORTED;
  }
  if (text.empty()) return EFI_SUCCESS;
  const auto rendered = RenderStringToImage(text, foreground, background);
  if (!rendered) return rendered.Status();
  auto image =
      gfx::Bitmap::Create(static_cast<int>(rendered->width), static_cast<int>(rendered->height));
  if (!image) return EFI_OUT_OF_RESOURCES;
  std::memcpy(image->Row(0), rendered->pixels.data(), image->Pixels().size_bytes());
  DrawImageAtPlacement(*image, placement);
  return EFI_SUCCESS;
}

EFI_STATUS ShowProtocolImageFlow() {
  auto* source = LocateProtocol<BOOT_IMAGE_SOURCE_PROTOCOL>();
  if (source == nullptr) return EFI_NOT_FOUND;
  uint64_t x = 0;
  uint64_t y = 0;
  const uint8_t* file = nullptr;
  if (Succeeded(source->GetImage(source, &x, &y, &file))) {
    if (const auto image = DecodeBmpImage(WholeBmpFile(file))) {
      DrawImageAtPlacement(
          *image, {ImagePlacement::kAbsolute, static_cast<int64_t>(x), static_cast<int64_t>(y)});
    }
  }
  return source->Proceed(source);
}

void RestoreLogoResolution() {
  const Resolution noted = Instance<LogoScreen>().resolution;
  if (!noted.Bounds().IsEmpty() && noted != GetScreenResolution()) SetClosestGraphicsMode(noted);
}

}  // namespace engine

// Puts text on the screen in both ways that the driver has: HII strings in the platform's font, and
// outline fonts through the 2D layer.

#include "board/qemu/serial_log.h"
#include "platform/gfx/canvas.h"
#include "platform/hii/strings.h"
#include "platform/hii/text_metrics.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/firmware_volume.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/hii_database.h"
#include "resources/fonts/fonts.h"

namespace {

// test_text.py puts this package list into the volume.
constexpr EFI_GUID kStringsFile = "0B7C0004-5E1A-4C33-9D60-7A41E2F5C810"_guid;
constexpr int kLineHeight = 50;
constexpr int kPanelWidth = 1024;
constexpr int kPanelHeight = 400;

struct Sample {
  const char16_t* text;
  int size;
  gfx::Color color;
};

constexpr Sample kSamples[] = {
    {u"Fan speed: 1380 RPM", 12, 0xffffffff},
    {u"Enabled", 14, 0xff1cecfe},
    {u"Disabled", 18, 0xff70787e},
    {u"Größe wählen…", 24, 0xff000000},
    {u"Настройки 7", 36, 0xfffff100},
};

void Show(void* pixels, size_t y, size_t width, size_t height) {
  auto* screen = LocateProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>();
  screen->Blt(screen, static_cast<EFI_GRAPHICS_OUTPUT_BLT_PIXEL*>(pixels), EfiBltBufferToVideo, 0,
              0, 0, y, width, height, 0);
}

void ShowOutlineText() {
  const auto file = ReadFvRawSection(resources::kTextFont);
  const auto typeface = gfx::Typeface::Create(file->Span());
  auto panel = gfx::Bitmap::Create(kPanelWidth, kPanelHeight);
  panel->Clear(0xff34404c);
  gfx::Canvas canvas{*panel};
  float baseline = 0;
  for (const Sample& sample : kSamples) {
    baseline += kLineHeight;
    canvas.DrawText(sample.text, {100, baseline}, {typeface.get(), sample.size},
                    {.color = sample.color});
  }
  Show(panel->Pixels().data(), 0, kPanelWidth, kPanelHeight);
}

void ShowHiiStrings() {
  const auto package_list = ReadFvRawSection(kStringsFile);
  if (!package_list) return;
  auto* database = LocateProtocol<EFI_HII_DATABASE_PROTOCOL>();
  EFI_HII_HANDLE strings = nullptr;
  database->NewPackageList(database,
                           reinterpret_cast<EFI_HII_PACKAGE_LIST_HEADER*>(package_list->Data()),
                           nullptr, &strings);
  for (const EFI_STRING_ID id : {2, 3}) {
    auto image = RenderStringToImage(GetLocalizedString(strings, id), {0xff, 0xff, 0xff}, {});
    if (image)
      Show(image->pixels.data(), kPanelHeight + id * kLineHeight, image->width, image->height);
  }
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE) {
  ShowOutlineText();
  ShowHiiStrings();
  board::LogLine("text shown");
  for (;;) asm volatile("hlt");
}

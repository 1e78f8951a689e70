// Runs the system's static libraries some hundreds of times while the timer interrupts, and logs a
// checksum for each distinct result. Without LibraryGuard the interrupts trample their stack.

#include <zlib.h>

#include <set>

#include "board/qemu/serial_log.h"
#include "platform/gfx/font.h"
#include "platform/image/png.h"
#include "platform/runtime/image_main.h"
#include "platform/runtime/library_guard.h"
#include "platform/uefi/event.h"
#include "platform/uefi/firmware_volume.h"

namespace {

// test_runtime.py puts these files into the volume.
constexpr EFI_GUID kDeflatedFile = "0B7C0001-5E1A-4C33-9D60-7A41E2F5C810"_guid;
constexpr EFI_GUID kPngFile = "0B7C0002-5E1A-4C33-9D60-7A41E2F5C810"_guid;
constexpr EFI_GUID kFontFile = "0B7C0003-5E1A-4C33-9D60-7A41E2F5C810"_guid;
// Room for 262,144 bytes. A file that inflates to more makes uncompress fail, and Inflate then
// gives 0.
constexpr size_t kInflatedSize = 256 << 10;
constexpr int kGlyphSize = 200;
constexpr int kRounds = 300;

uint32_t Checksum(ByteSpan bytes) {
  uint32_t crc = 0;
  BootServices().CalculateCrc32(bytes.data(), bytes.size(), &crc);
  return crc;
}

uint32_t Inflate(ByteSpan deflated) {
  Bytes plain(kInflatedSize);
  // uncompress takes the capacity here and writes the real length back. The checksum still covers
  // the whole buffer, whatever that length is.
  uLongf size = plain.size();
  {
    // The guard covers the zlib call alone. The block ends its life before the checksum calls a
    // boot service.
    const LibraryGuard guard;
    if (uncompress(plain.data(), &size, deflated.data(), deflated.size()) != Z_OK) return 0;
  }
  return Checksum(plain);
}

uint32_t DecodePicture(ByteSpan png) {
  const auto picture = DecodePngImage(png);
  return picture ? Checksum(BytesOfElements(picture->Pixels())) : 0;
}

uint32_t RenderGlyph(ByteSpan font_file) {
  const auto typeface = gfx::Typeface::Create(font_file);
  const gfx::Mask& mask = gfx::Font{typeface.get(), kGlyphSize}.GlyphOf(U'&').mask;
  const gfx::Rect& bounds = mask.Bounds();
  // Reads width times height bytes from the top row on, which counts on one byte a pixel and on
  // rows that follow each other without a gap.
  return Checksum(BytesAt(mask.Row(bounds.top), bounds.Width() * bounds.Height()));
}

// The set keeps each result once: 300 equal rounds log a single line, and a second line for the
// same name means that some round came out differently. A file that can't be read logs no line at
// all.
void Repeat(const char* name, uint32_t (*work)(ByteSpan), const EFI_GUID& file) {
  const auto input = ReadFvRawSection(file);
  std::set<uint32_t> results;
  for (int round = 0; input && round < kRounds; ++round) results.insert(work(input->Span()));
  for (const uint32_t result : results) board::LogLine("%a gave %08x", name, result);
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE) {
  int ticks = 0;
  // The handler runs at TPL_NOTIFY, above the level of the work, so it can break in at each tick.
  // It holds a reference to ticks, which stays valid because this function never returns.
  const auto timer = Event::Create(TPL_NOTIFY, [&ticks] { ++ticks; });
  timer->SignalEveryMs(1);
  Repeat("inflate", Inflate, kDeflatedFile);
  Repeat("png", DecodePicture, kPngFile);
  Repeat("glyph", RenderGlyph, kFontFile);
  // The count shows that the timer really did interrupt the work.
  board::LogLine("finished after %d timer ticks", ticks);
  for (;;) asm volatile("hlt");
}

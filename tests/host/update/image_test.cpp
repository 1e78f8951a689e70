#include <gtest/gtest.h>
#include <lzma.h>

#include "tests/fake/machine.h"
#include "tests/host/update/firmware_images.h"
#include "update/image/capsule.h"
#include "update/image/volume_search.h"

namespace update {
namespace {

using namespace images;

const Bytes kProgram(200'000, 0x4D);

// With the size in its header, as firmware tools write it.
Bytes Lzma(ByteSpan data) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, 0);
  lzma_stream stream{};
  EXPECT_EQ(lzma_alone_encoder(&stream, &options), LZMA_OK);
  Bytes packed(data.size() + 100);
  stream.next_in = data.data();
  stream.avail_in = data.size();
  stream.next_out = packed.data();
  stream.avail_out = packed.size();
  EXPECT_EQ(lzma_code(&stream, LZMA_FINISH), LZMA_STREAM_END);
  packed.resize(stream.total_out);
  lzma_end(&stream);
  CopyBytes(MutableByteSpan{packed}.subspan(5), BytesOf(uint64_t{data.size()}));
  return packed;
}

Bytes Nested(const Bytes& volume) {
  return Volume(File(Packed(2, Lzma(Section(EFI_SECTION_FIRMWARE_VOLUME_IMAGE, volume))), {},
                     EFI_FV_FILETYPE_FIRMWARE_VOLUME_IMAGE));
}

Bytes Patched(Bytes bytes, size_t offset, uint8_t value) {
  bytes[offset] = value;
  return bytes;
}

TEST(FirmwareImage, FindsTheFlashDriverOnlyWhereEverySizeFits) {
  const fake::Machine machine;
  const Bytes section = Section(EFI_SECTION_PE32, kProgram);
  const Bytes plain = Volume(File(section));
  const Bytes extended = ByteWriter{}
                             .U24(0xFFFFFF)
                             .U8(EFI_SECTION_PE32)
                             .U32(8 + kProgram.size())
                             .Append(kProgram)
                             .Take();
  const Bytes packed = Lzma(section);
  Bytes too_deep = plain;
  for (int i = 0; i < 12; ++i) too_deep = Nested(too_deep);

  struct Case {
    const char* name;
    Bytes file;
    bool found;
  };
  const Case cases[] = {
      {"bare", plain, true},
      {"capsule", WithCapsuleHeader(plain), true},
      {"after padding", ByteWriter{}.Fill(8192, 0xFF).Append(plain).Take(), true},
      {"extended size", Volume(File(extended)), true},
      {"stored", Volume(File(Packed(0, section))), true},
      {"nested and packed", Nested(Nested(plain)), true},
      {"nested without end", too_deep, false},
      {"image offset outside", WithCapsuleHeader(Volume({}), 0xFFFF), false},
      {"volume cut short", Bytes(plain.begin(), plain.end() - 1), false},
      {"file too long", Patched(plain, 72 + 22, 0x7F), false},
      {"section of size 0", Volume(File(ByteWriter{}.U32(0).Append(section).View())), false},
      {"raw file", Volume(File(section, kFlashDriverFileGuid, EFI_FV_FILETYPE_RAW)), false},
      {"packed data cut short", Volume(File(Packed(2, ByteSpan{packed}.first(40)))), false},
      {"packed header only", Volume(File(Packed(2, ByteSpan{packed}.first(13)))), false},
      {"absurd unpacked size", Volume(File(Packed(2, Patched(packed, 10, 1)))), false},
  };
  for (const Case& test : cases) {
    const auto found =
        FindFileSection(FirmwareImageOf(test.file), kFlashDriverFileGuid, EFI_SECTION_PE32);
    EXPECT_EQ(found && SameBytes(found->Span(), kProgram), test.found) << test.name;
  }
}

}  // namespace
}  // namespace update

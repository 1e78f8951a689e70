/*
 * Turns the image of a firmware volume into a list of files, and a file's sections back into
 * bytes. Parsing checks the volume header, then walks the files at aligned offsets and splits each
 * one that is neither raw nor padding into sections. One bad header or section rejects the whole
 * image.
 */
#include "tests/fake/storage/firmware_file.h"

#include <numeric>

#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"

namespace fake {
namespace {

// Read directly from the image bytes, so the order and width of the fields must match the format.
// The assertion catches padding.
struct VolumeHeader {
  uint8_t zero_vector[16];
  EFI_GUID file_system;
  uint64_t length;
  uint32_t signature;
  uint32_t attributes;
  uint16_t header_length;
  uint16_t checksum;
  uint16_t extended_header_offset;
  uint8_t reserved;
  uint8_t revision;
};
static_assert(sizeof(VolumeHeader) == 56);

struct FileHeader {
  EFI_GUID name;
  uint8_t header_checksum;
  uint8_t file_checksum;
  uint8_t type;
  uint8_t attributes;
  uint8_t size[3];
  uint8_t state;
};
static_assert(sizeof(FileHeader) == 24);

constexpr uint32_t kVolumeSignature = 0x4856465F;  // "_FVH"
constexpr uint32_t kErased = 0xFFFFFF;
constexpr size_t kFileAlignment = 8;
constexpr size_t kSectionAlignment = 4;
constexpr size_t kSectionHeaderSize = 4;

bool ReadSections(ByteSpan contents, std::vector<Section>& sections) {
  for (size_t offset = 0; offset < contents.size();) {
    ByteReader in{contents.subspan(offset)};
    const uint32_t size = in.U24();
    const uint8_t type = in.U8();
    // The stored size includes the four header bytes, so the data is that much shorter.
    sections.push_back({type, ToVector(in.Bytes(size - kSectionHeaderSize))});
    if (!in.Ok()) return false;
    // Sections start at multiples of four: one of size 9 at offset 0 puts the next at 12.
    offset = AlignUp(offset + size, kSectionAlignment);
  }
  return true;
}

bool IsSound(const VolumeHeader& header, ByteSpan image) {
  // The lengths are checked before the checksum, which reads header_length bytes from the image.
  if (header.signature != kVolumeSignature || header.length > image.size() ||
      header.header_length > header.length) {
    return false;
  }
  const auto words = ElementsFromBytes<uint16_t>(image.first(header.header_length));
  // The 16-bit words, checksum included, must add up to zero modulo 65536. If the others give
  // 0x1234, the checksum has to be 0xEDCC.
  return static_cast<uint16_t>(std::reduce(words.begin(), words.end(), 0U)) == 0;
}

bool IsSound(FileHeader header) {
  // The header arrives by value, so clearing the two fields that the sum leaves out does not alter
  // the caller's copy.
  header.file_checksum = header.state = 0;
  return SumBytes(BytesOf(header)) == 0;
}

}  // namespace

Bytes FirmwareFile::Contents() const {
  ByteWriter out;
  out.Append(raw);
  for (const Section& section : sections) {
    // Padding goes before a section, so none follows the last. Five data bytes make a section of
    // size 9, and three fill bytes precede the next.
    out.Fill(AlignUp(out.Size(), kSectionAlignment) - out.Size());
    out.U24(static_cast<uint32_t>(kSectionHeaderSize + section.data.size())).U8(section.type);
    out.Append(section.data);
  }
  return out.Take();
}

const Section* FirmwareFile::Find(EFI_SECTION_TYPE section_type, size_t instance) const {
  for (const Section& section : sections) {
    // The type is compared first, so instance counts down on matching sections alone. Instance 1
    // is the second match.
    if (section.type == section_type && instance-- == 0) return &section;
  }
  return nullptr;
}

Section FreeformSection(const EFI_GUID& subtype, ByteSpan data) {
  return {EFI_SECTION_FREEFORM_SUBTYPE_GUID, ByteWriter{}.Guid(subtype).Append(data).Take()};
}

std::optional<std::vector<FirmwareFile>> ParseFirmwareVolume(ByteSpan image) {
  const auto volume = FromBytes<VolumeHeader>(image);
  if (!IsSound(volume, image)) return std::nullopt;

  // An extended header lies in a pad file, so the walk passes over it.
  std::vector<FirmwareFile> files;
  size_t offset = AlignUp(volume.header_length, kFileAlignment);
  while (offset + sizeof(FileHeader) <= volume.length) {
    ByteReader in{image.subspan(offset, volume.length - offset)};
    const auto header = in.Read<FileHeader>();
    const auto size = FromBytes<uint32_t>(header.size);
    // Erased space or a zero size ends the list. Going on with zero would make the subtraction
    // below wrap around.
    if (size == kErased || size == 0) break;
    const ByteSpan contents = in.Bytes(size - sizeof header);
    if (!in.Ok() || !IsSound(header)) return std::nullopt;
    // The size includes the file header: a file of 61 bytes at offset 72 ends at 133, and the next
    // begins at 136.
    offset = AlignUp(offset + size, kFileAlignment);
    if (header.type == EFI_FV_FILETYPE_FFS_PAD) continue;

    FirmwareFile& file = files.emplace_back(FirmwareFile{header.name, header.type});
    if (header.type == EFI_FV_FILETYPE_RAW) {
      file.raw = ToVector(contents);
    } else if (!ReadSections(contents, file.sections)) {
      return std::nullopt;
    }
  }
  return files;
}

}  // namespace fake

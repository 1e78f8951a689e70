#include "update/image/volume_search.h"

#include <algorithm>
#include <optional>

#include "platform/base/byte_reader.h"
#include "platform/uefi/firmware_formats.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/section_extraction.h"
#include "update/image/decompression.h"

namespace update {
namespace {

constexpr int kMaxNesting = 8;
constexpr size_t kVolumeAlignment = 4096;
constexpr size_t kFileAlignment = 8;
constexpr size_t kSectionAlignment = 4;
constexpr uint32_t kExtendedSectionSize = 0xFFFFFF;

struct Section {
  EFI_SECTION_TYPE type;
  ByteSpan whole;
  ByteSpan payload;
};

struct File {
  EFI_FFS_FILE_HEADER header;
  ByteSpan sections;
};

// Takes a record of `size` bytes off the front of a run, and gives what follows its header.
std::optional<ByteSpan> TakeRecord(ByteSpan& run, const ByteReader& header, uint64_t size,
                                   size_t alignment) {
  if (!header.Ok() || size < header.Position() || size > run.size()) return std::nullopt;
  const ByteSpan body = run.first(size).subspan(header.Position());
  run = run.subspan(std::min(AlignUp(size, alignment), run.size()));
  return body;
}

std::optional<Section> NextSection(ByteSpan& run) {
  const ByteSpan start = run;
  ByteReader header{run};
  uint32_t size = header.U24();
  const EFI_SECTION_TYPE type = header.U8();
  if (size == kExtendedSectionSize) size = header.U32();
  const auto payload = TakeRecord(run, header, size, kSectionAlignment);
  if (!payload) return std::nullopt;
  return Section{type, start.first(size), *payload};
}

std::optional<File> NextFile(ByteSpan& run) {
  ByteReader in{run};
  const auto header = in.Read<EFI_FFS_FILE_HEADER>();
  if (header.State == EFI_FFS_FILE_HEADER::kErased) return std::nullopt;
  const uint64_t size =
      header.Attributes & EFI_FFS_FILE_HEADER::kLargeFile ? in.U64() : header.Size;
  const auto sections = TakeRecord(run, in, size, kFileAlignment);
  if (!sections) return std::nullopt;
  return File{header, *sections};
}

// Empty for a volume whose header is not of the usual kind.
ByteSpan FilesOf(ByteSpan volume) {
  ByteReader in{volume};
  const auto header = in.Read<EFI_FIRMWARE_VOLUME_HEADER>();
  if (header.HeaderLength != sizeof header) return {};
  if (header.ExtHeaderOffset != 0) {
    in.Seek(header.ExtHeaderOffset + sizeof(EFI_GUID));
    in.Seek(AlignUp(size_t{header.ExtHeaderOffset} + in.U32(), kFileAlignment));
  }
  return in.Rest();
}

Result<PoolBuffer> ExtractGuidedSection(const Section& section) {
  ByteReader in{section.payload};
  const EFI_GUID method = in.Guid();
  const uint16_t data_offset = in.U16();
  if (!in.Ok() || data_offset > section.whole.size()) return EFI_VOLUME_CORRUPTED;
  const auto* extractor = LocateProtocol<EFI_GUIDED_SECTION_EXTRACTION_PROTOCOL>(method);
  if (!extractor) return EFI_NOT_FOUND;
  void* output = nullptr;
  size_t size = 0;
  uint32_t authentication = 0;
  RETURN_IF_FAILED(
      extractor->ExtractSection(extractor, section.whole.data(), &output, &size, &authentication));
  return PoolBuffer{output, size};
}

Result<PoolBuffer> SearchSections(ByteSpan run, EFI_SECTION_TYPE type, int depth) {
  if (depth > kMaxNesting) return EFI_NOT_FOUND;
  while (const auto section = NextSection(run)) {
    if (section->type == type) return PoolBuffer::Copy(section->payload);
    if (section->type == EFI_SECTION_GUID_DEFINED) {
      const auto inner = ExtractGuidedSection(*section);
      return inner ? SearchSections(inner->Span(), type, depth + 1) : inner.Status();
    }
    if (section->type != EFI_SECTION_COMPRESSION) continue;
    if (const auto inner = ExtractCompressedSection(section->payload)) {
      if (auto found = SearchSections(inner->Span(), type, depth + 1)) return found;
    }
  }
  return EFI_NOT_FOUND;
}

Result<PoolBuffer> FindFirmwareFile(ByteSpan data, const EFI_GUID& name, int depth);

// Gives the file's sections.
Result<PoolBuffer> SearchFiles(ByteSpan run, const EFI_GUID& name, int depth) {
  while (const auto file = NextFile(run)) {
    const EFI_FV_FILETYPE type = file->header.Type;
    if (file->header.Name == name) {
      if (type == EFI_FV_FILETYPE_RAW || type == EFI_FV_FILETYPE_FFS_PAD) return EFI_NOT_FOUND;
      return PoolBuffer::Copy(file->sections);
    }
    if (type != EFI_FV_FILETYPE_FIRMWARE_VOLUME_IMAGE) continue;
    if (const auto inner =
            SearchSections(file->sections, EFI_SECTION_FIRMWARE_VOLUME_IMAGE, depth + 1)) {
      if (auto found = FindFirmwareFile(inner->Span(), name, depth + 1)) return found;
    }
  }
  return EFI_NOT_FOUND;
}

Result<PoolBuffer> FindFirmwareFile(ByteSpan data, const EFI_GUID& name, int depth) {
  while (data.size() >= sizeof(EFI_FIRMWARE_VOLUME_HEADER)) {
    const auto header = FromBytes<EFI_FIRMWARE_VOLUME_HEADER>(data);
    const bool is_volume = header.Signature == EFI_FIRMWARE_VOLUME_HEADER::kSignature &&
                           header.FvLength >= sizeof header && header.FvLength <= data.size();
    if (is_volume) {
      if (auto found = SearchFiles(FilesOf(data.first(header.FvLength)), name, depth)) return found;
    }
    data = data.subspan(is_volume ? header.FvLength : std::min(kVolumeAlignment, data.size()));
  }
  return EFI_NOT_FOUND;
}

}  // namespace

Result<PoolBuffer> FindFileSection(ByteSpan image, const EFI_GUID& file, EFI_SECTION_TYPE type) {
  const auto sections = FindFirmwareFile(image, file, 0);
  return sections ? SearchSections(sections->Span(), type, 0) : sections.Status();
}

}  // namespace update

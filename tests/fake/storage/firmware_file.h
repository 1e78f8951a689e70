// The files of a firmware volume, made by a test or read from a volume image.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/uefi/protocols/firmware_volume2.h"

namespace fake {

struct Section {
  EFI_SECTION_TYPE type;
  Bytes data;  // Without the section's header.
};

struct FirmwareFile {
  EFI_GUID name;
  EFI_FV_FILETYPE type = EFI_FV_FILETYPE_FREEFORM;
  std::vector<Section> sections;
  Bytes raw;  // The contents of a file of the raw type, which has no sections.

  // What ReadFile gives.
  Bytes Contents() const;
  const Section* Find(EFI_SECTION_TYPE section_type, size_t instance = 0) const;
};

Section FreeformSection(const EFI_GUID& subtype, ByteSpan data);

// Checks the checksums of the headers. Encapsulating sections are not opened.
std::optional<std::vector<FirmwareFile>> ParseFirmwareVolume(ByteSpan image);

}  // namespace fake

// Builds firmware images piece by piece.
#pragma once

#include "platform/base/byte_writer.h"
#include "platform/protocols/flash.h"
#include "platform/uefi/firmware_formats.h"
#include "platform/uefi/protocols/firmware_volume2.h"

namespace images {

inline Bytes Section(EFI_SECTION_TYPE type, ByteSpan payload) {
  return ByteWriter{}
      .U24(4 + payload.size())
      .U8(type)
      .Append(payload)
      .Fill(-payload.size() % 4)
      .Take();
}

inline Bytes Packed(uint8_t method, ByteSpan data) {
  return Section(EFI_SECTION_COMPRESSION, ByteWriter{}.U32(0).U8(method).Append(data).View());
}

inline Bytes File(ByteSpan sections, EFI_GUID name = kFlashDriverFileGuid,
                  uint8_t type = EFI_FV_FILETYPE_DRIVER) {
  const EFI_FFS_FILE_HEADER header{
      .Name = name, .Type = type, .Size = static_cast<uint32_t>(sizeof header + sections.size())};
  return ByteWriter{}.Write(header).Append(sections).Fill(-sections.size() % 8).Take();
}

inline Bytes Volume(ByteSpan files) {
  using Header = EFI_FIRMWARE_VOLUME_HEADER;
  return ByteWriter{}
      .Write(Header{.FvLength = sizeof(Header) + files.size(),
                    .Signature = Header::kSignature,
                    .HeaderLength = sizeof(Header)})
      .Append(files)
      .Take();
}

inline Bytes WithCapsuleHeader(ByteSpan image, uint16_t image_offset = 32) {
  const EFI_CAPSULE_HEADER header{.CapsuleGuid = "4A3CA68B-7723-48FB-803D-578CC1FEC44D"_guid,
                                  .CapsuleImageSize = static_cast<uint32_t>(32 + image.size())};
  return ByteWriter{}.Write(header).U32(image_offset).Append(image).Take();
}

}  // namespace images

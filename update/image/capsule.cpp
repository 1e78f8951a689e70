#include "update/image/capsule.h"

#include "platform/base/byte_reader.h"
#include "platform/uefi/firmware_formats.h"
#include "platform/uefi/hand_off.h"
#include "platform/variables/update_variables.h"

namespace update {
namespace {

constexpr EFI_GUID kFirmwareCapsuleGuid = "4A3CA68B-7723-48FB-803D-578CC1FEC44D"_guid;
constexpr EFI_GUID kUsualOuterCapsuleGuid = "94810AD6-139C-573F-BC6A-DEB756B0DBDE"_guid;

std::optional<ByteSpan> Unwrap(ByteSpan data, const EFI_GUID& outer_guid) {
  if (const auto outer = FromBytes<EFI_CAPSULE_HEADER>(data); outer.CapsuleGuid == outer_guid) {
    if (outer.HeaderSize >= data.size()) return std::nullopt;
    data = data.subspan(outer.HeaderSize);
  }
  const auto header = FromBytes<EFI_CAPSULE_HEADER>(data);
  if (header.CapsuleGuid != kFirmwareCapsuleGuid || header.CapsuleImageSize > data.size())
    return std::nullopt;
  // A block may be padded, and the signature is the last thing in the file.
  return data.first(header.CapsuleImageSize);
}

}  // namespace

ByteSpan FirmwareImageOf(ByteSpan file) {
  ByteReader in{file};
  const auto header = in.Read<EFI_CAPSULE_HEADER>();
  const uint16_t image_offset = in.U16();
  if (!in.Ok() || header.CapsuleGuid != kFirmwareCapsuleGuid ||
      header.CapsuleImageSize != file.size())
    return file;
  in.Seek(image_offset);
  return in.Rest();
}

std::optional<ByteSpan> FindFirmwareUpdateCapsule() {
  const EFI_HOB_HANDOFF_INFO_TABLE* list = HandOffList();
  if (!list) return std::nullopt;
  const EFI_GUID outer_guid =
      ReadVariable<EFI_GUID>(kUpdateCapsuleGuidVariable).ValueOr(kUsualOuterCapsuleGuid);
  for (auto* block = FindFirstCapsuleRecord(&list->Header); block;
       block = FindFirstCapsuleRecord(&block->Header)) {
    const ByteSpan data = BytesAt(reinterpret_cast<const void*>(block->BaseAddress), block->Length);
    if (const auto file = Unwrap(data, outer_guid)) return file;
  }
  return std::nullopt;
}

}  // namespace update

#include "board/devices/image_source.h"

#include <map>

#include "board/image.h"
#include "platform/base/byte_reader.h"
#include "platform/base/instance.h"
#include "platform/protocols/image_source.h"
#include "platform/uefi/firmware_volume.h"

namespace board {
namespace {

struct PackageEntry {
  uint32_t id;
  uint32_t offset;
  uint32_t size;
};

struct OpenPackages {
  std::map<EFI_GUID, PoolBuffer> by_guid;
};

EFI_STATUS EFIAPI OpenPackage(const EFI_GUID* guid) {
  if (!guid) return EFI_INVALID_PARAMETER;
  auto& packages = Instance<OpenPackages>().by_guid;
  if (packages.contains(*guid)) return EFI_SUCCESS;
  auto package = ReadFvRawSection(*guid);
  if (!package) return package.Status();
  packages.emplace(*guid, *std::move(package));
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI ClosePackage(const EFI_GUID* guid) {
  if (!guid) return EFI_INVALID_PARAMETER;
  return Instance<OpenPackages>().by_guid.erase(*guid) != 0 ? EFI_SUCCESS : EFI_NOT_FOUND;
}

Result<ByteSpan> FindImage(ByteSpan package, uint16_t id) {
  ByteReader in{package};
  for (uint32_t left = in.U32(); left != 0 && in.Ok(); --left) {
    const auto entry = in.Read<PackageEntry>();
    if (entry.id != id) continue;
    in.Seek(entry.offset);
    const ByteSpan image = in.Bytes(entry.size);
    if (in.Ok()) return image;
  }
  return in.Ok() ? EFI_NOT_FOUND : EFI_VOLUME_CORRUPTED;
}

EFI_STATUS EFIAPI GetImage(const EFI_GUID* guid, uint16_t id, const void** data, size_t* size) {
  if (!data || !size) return EFI_INVALID_PARAMETER;
  RETURN_IF_FAILED(OpenPackage(guid));
  const auto image = FindImage(Instance<OpenPackages>().by_guid[*guid].Span(), id);
  if (!image) return image.Status();
  *data = image->data();
  *size = image->size();
  return EFI_SUCCESS;
}

// Here each picture of a series is stored under its own id.
EFI_STATUS EFIAPI GetSeriesImage(const EFI_GUID* guid, uint16_t id, uint32_t, uint32_t,
                                 const void** data, size_t* size) {
  return GetImage(guid, id, data, size);
}

constexpr ImageSourceProtocol kImageSource{
    .OpenPackage = OpenPackage,
    .GetImage = GetImage,
    .ClosePackage = ClosePackage,
    .GetSeriesImage = GetSeriesImage,
};

}  // namespace

EFI_STATUS InstallImageSource() { return Publish(kImageSource); }

}  // namespace board

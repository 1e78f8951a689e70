#include "gui/toolkit/images/image_cache.h"

#include "gui/toolkit/files/file.h"
#include "gui/toolkit/images/image_decoder.h"
#include "gui/toolkit/images/image_table.h"
#include "platform/base/instance.h"
#include "platform/protocols/image_source.h"
#include "platform/uefi/firmware_volume.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"

namespace toolkit {
namespace {

constexpr std::string_view kFallbackPath = "file://invalid.png";

// The image source keeps these ids as two numbered series, one after the other.
constexpr uint16_t kFirstSeriesId = 2385;
constexpr uint16_t kSeriesLength = 30;
constexpr uint16_t kEndOfSeriesIds = kFirstSeriesId + 2 * kSeriesLength;
constexpr uint32_t kSeriesType = 28;

Image Decode(ByteSpan file) {
  auto bitmap = DecodeImage(file);
  return bitmap ? std::make_shared<const gfx::Bitmap>(std::move(*bitmap)) : nullptr;
}

Image DecodeFile(std::string_view path) {
  const auto file = FileOpenForRead(path);
  if (!file || file->Size() == 0) return nullptr;
  const auto buffer = PoolBuffer::Allocate(file->Size());
  if (!buffer || file->FileRead(buffer->Span()) == 0) return nullptr;
  return Decode(buffer->Span());
}

Image DecodeVolumeFile(const EFI_GUID& name) {
  const auto section = ReadFvRawSection(name);
  return section ? Decode(section->Span()) : nullptr;
}

Image DecodePackageImage(const EFI_GUID& package, uint16_t id) {
  const auto* source = LocateProtocol<ImageSourceProtocol>();
  if (!source) return nullptr;
  const void* data = nullptr;
  size_t size = 0;
  const bool in_series = id >= kFirstSeriesId && id < kEndOfSeriesIds;
  const uint32_t index = (id - kFirstSeriesId) % kSeriesLength;
  const EFI_STATUS status =
      in_series ? source->GetSeriesImage(&package, id, kSeriesType, index, &data, &size)
                : source->GetImage(&package, id, &data, &size);
  return status == EFI_SUCCESS && data ? Decode(BytesAt(data, size)) : nullptr;
}

template <typename Load>
Image FindOrLoad(ImageTable& table, ByteSpan key, const Image& fallback, Load load) {
  if (Image cached = table.Find(key)) return cached;
  Image image = load();
  if (!image) return fallback;
  table.Put(key, image);
  return image;
}

}  // namespace

struct CImageCache::Tables {
  ImageTable by_path;
  ImageTable by_id;
  ImageTable by_guid;
};

CImageCache& CImageCache::GetInstance() { return Instance<CImageCache>(); }

CImageCache::CImageCache()
    : tables_{std::make_unique<Tables>()}, fallback_{DecodeFile(kFallbackPath)} {}

CImageCache::~CImageCache() = default;

Image CImageCache::GetByPath(std::string_view path) {
  return FindOrLoad(tables_->by_path, BytesOfElements(path), fallback_,
                    [&] { return DecodeFile(path); });
}

Image CImageCache::GetByResource(const EFI_GUID& package, uint16_t id) {
  if (id == 0) {
    return FindOrLoad(tables_->by_guid, BytesOf(package), fallback_,
                      [&] { return DecodeVolumeFile(package); });
  }
  return FindOrLoad(tables_->by_id, BytesOf(id), fallback_,
                    [&] { return DecodePackageImage(package, id); });
}

Image CImageCache::FromPixels(ByteSpan pixels, int width, int height, const EFI_GUID& key) {
  auto bitmap = gfx::Bitmap::Create(width, height);
  if (!bitmap || pixels.size() < bitmap->Pixels().size_bytes()) return fallback_;
  std::memcpy(bitmap->Pixels().data(), pixels.data(), bitmap->Pixels().size_bytes());
  auto image = std::make_shared<const gfx::Bitmap>(std::move(*bitmap));
  tables_->by_guid.Put(BytesOf(key), image);
  return image;
}

}  // namespace toolkit

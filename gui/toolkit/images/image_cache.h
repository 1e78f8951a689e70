// Loads the pictures of the graphical setup, and keeps each one so that it is
// decoded only once.

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/base/guid.h"
#include "platform/gfx/bitmap.h"

namespace toolkit {

// Null stands for a missing picture, which draws nothing.
using Image = std::shared_ptr<const gfx::Bitmap>;

// A load that fails gives the fallback picture, "file://invalid.png", which may
// itself be missing. Failures are not remembered.
class CImageCache {
 public:
  static CImageCache& GetInstance();

  CImageCache();
  ~CImageCache();

  // `path` as for FileOpen.
  Image GetByPath(std::string_view path);
  // Picture `id` of the image source; an id names one picture, whichever
  // package was asked first. Id 0 is the firmware-volume file named `package`.
  Image GetByResource(const EFI_GUID& package, uint16_t id);
  // Copies premultiplied pixels and files them under `key`, in place of any
  // earlier picture.
  Image FromPixels(ByteSpan pixels, int width, int height, const EFI_GUID& key);

 private:
  struct Tables;

  std::unique_ptr<Tables> tables_;
  Image fallback_;
};

}  // namespace toolkit

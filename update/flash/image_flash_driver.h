// The flash driver that a firmware image carries, running in place of the platform's own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/result.h"
#include "platform/protocols/flash.h"

namespace update {

struct FirmwareDescription {
  std::string model;
  std::string version;
  std::string date;
};

// What the installed flash driver says about its firmware.
std::optional<FirmwareDescription> DescribeInstalledFirmware();

// When this object goes, the platform's driver is back.
class ImageFlashDriver {
 public:
  using Progress = std::function<void(uint32_t done, uint32_t total)>;

  // Has the platform verify the image in a .CAP file; only then looks into it and starts its
  // driver. The file must outlive the result.
  static Result<std::unique_ptr<ImageFlashDriver>> PrepareFlashDriver(ByteSpan file);

  ImageFlashDriver(const ImageFlashDriver&) = delete;
  ImageFlashDriver& operator=(const ImageFlashDriver&) = delete;
  ~ImageFlashDriver();

  // EFI_UNSUPPORTED when the driver will not have the image.
  EFI_STATUS CheckImageWithFlashDriver() const;

  // After a failure, `error_text` holds the driver's words, if it has any.
  EFI_STATUS Flash(Progress progress, std::string& error_text) const;

 private:
  struct Installation {
    EFI_HANDLE handle;
    FLASH_PROTOCOL* protocol;
  };

  explicit ImageFlashDriver(ByteSpan image) : image_{image} {}

  static std::vector<Installation> RemoveFlashProtocols();
  EFI_STATUS Start(ByteSpan program);

  ByteSpan image_;
  std::vector<Installation> residents_;
  EFI_HANDLE driver_image_ = nullptr;
};

}  // namespace update

#include "gui/toolkit/files/volume_file.h"

#include <limits>

#include "platform/base/text.h"
#include "platform/uefi/file_handle.h"

namespace toolkit {
namespace {

class VolumeFile final : public File {
 public:
  VolumeFile(FileHandle file, uint32_t size) : file_{std::move(file)}, size_{size} {}

  uint32_t Size() const override { return size_; }

  uint32_t FileRead(std::span<uint8_t> buffer) override {
    if (buffer.size() > size_ - position_) return 0;
    size_t count = buffer.size();
    if (Failed(file_->Read(file_.get(), &count, buffer.data())) || count != buffer.size()) {
      file_->SetPosition(file_.get(), position_);
      return 0;
    }
    position_ += static_cast<uint32_t>(count);
    return static_cast<uint32_t>(count);
  }

  EFI_STATUS FileSeek(uint32_t offset, SeekOrigin origin) override {
    if (origin == SeekOrigin::kEnd && offset != 0) return EFI_UNSUPPORTED;
    const uint32_t base = origin == SeekOrigin::kStart     ? 0
                          : origin == SeekOrigin::kCurrent ? position_
                                                           : size_;
    if (offset > size_ - base) return EFI_NOT_FOUND;
    const EFI_STATUS status = file_->SetPosition(file_.get(), base + offset);
    if (!Failed(status)) position_ = base + offset;
    return status;
  }

 private:
  FileHandle file_;
  uint32_t size_;
  uint32_t position_ = 0;
};

}  // namespace

std::unique_ptr<File> OpenVolumeFile(EFI_HANDLE volume, std::string_view path, uint16_t flags) {
  const uint64_t mode = ((flags & kFileRead) != 0 ? EFI_FILE_MODE_READ : 0) |
                        ((flags & kFileWrite) != 0 ? EFI_FILE_MODE_WRITE : 0);
  auto file = OpenFile(volume, ToUcs2(path), mode);
  if (!file) return nullptr;

  const auto info = GetFileInfo(**file);
  if (!info || (info->Attribute & EFI_FILE_DIRECTORY) != 0 ||
      info->FileSize > std::numeric_limits<uint32_t>::max()) {
    return nullptr;
  }
  return std::make_unique<VolumeFile>(std::move(*file), static_cast<uint32_t>(info->FileSize));
}

}  // namespace toolkit

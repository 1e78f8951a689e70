#include "gui/toolkit/files/volume_file.h"

#include <limits>
#include <optional>

#include "platform/base/text.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/simple_file_system.h"

namespace toolkit {
namespace {

struct FileCloser {
  void operator()(EFI_FILE_PROTOCOL* file) const { file->Close(file); }
};
using FileHandle = std::unique_ptr<EFI_FILE_PROTOCOL, FileCloser>;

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

std::optional<EFI_FILE_INFO> InfoOf(EFI_FILE_PROTOCOL& file) {
  size_t size = 0;
  if (file.GetInfo(&file, &EFI_FILE_INFO::kGuid, &size, nullptr) != EFI_BUFFER_TOO_SMALL) {
    return std::nullopt;
  }
  const auto buffer = PoolBuffer::Allocate(size);
  if (!buffer || Failed(file.GetInfo(&file, &EFI_FILE_INFO::kGuid, &size, buffer->Data()))) {
    return std::nullopt;
  }
  return FromBytes<EFI_FILE_INFO>(buffer->Span());
}

}  // namespace

std::unique_ptr<File> OpenVolumeFile(EFI_HANDLE volume, std::string_view path, uint16_t flags) {
  auto* file_system = HandleProtocol<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>(volume);
  EFI_FILE_PROTOCOL* opened = nullptr;
  if (!file_system || Failed(file_system->OpenVolume(file_system, &opened))) return nullptr;
  const FileHandle root{opened};

  const uint64_t mode = ((flags & kFileRead) != 0 ? EFI_FILE_MODE_READ : 0) |
                        ((flags & kFileWrite) != 0 ? EFI_FILE_MODE_WRITE : 0);
  if (Failed(root->Open(root.get(), &opened, ToUcs2(path).c_str(), mode, 0))) return nullptr;
  FileHandle file{opened};

  const auto info = InfoOf(*file);
  if (!info || (info->Attribute & EFI_FILE_DIRECTORY) != 0 ||
      info->FileSize > std::numeric_limits<uint32_t>::max()) {
    return nullptr;
  }
  return std::make_unique<VolumeFile>(std::move(file), static_cast<uint32_t>(info->FileSize));
}

}  // namespace toolkit

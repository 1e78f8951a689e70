#include "gui/toolkit/files/file.h"

#include <algorithm>
#include <optional>
#include <string>

#include "gui/toolkit/files/volume_file.h"
#include "platform/base/text.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/loaded_image.h"
#include "platform/uefi/protocols/simple_file_system.h"
#include "resources/fonts/fonts.h"

namespace toolkit {
namespace {

constexpr std::u16string_view kVolumeScheme = u"file://";
constexpr size_t kMaxSearchedVolumes = 10;

class MemoryFile final : public File {
 public:
  explicit MemoryFile(ByteSpan data) : data_{data} {}

  uint32_t Size() const override { return static_cast<uint32_t>(data_.size()); }

  uint32_t FileRead(std::span<uint8_t> buffer) override {
    if (buffer.size() > data_.size() - position_) return 0;
    position_ += CopyBytes(buffer, data_.subspan(position_));
    return static_cast<uint32_t>(buffer.size());
  }

  EFI_STATUS FileSeek(uint32_t offset, SeekOrigin origin) override {
    const size_t target = origin == SeekOrigin::kStart     ? offset
                          : origin == SeekOrigin::kCurrent ? position_ + offset
                                                           : data_.size();
    if (target > data_.size()) return EFI_INVALID_PARAMETER;
    position_ = target;
    return EFI_SUCCESS;
  }

 private:
  ByteSpan data_;
  size_t position_ = 0;
};

// "fs1:\dir\name"
struct ExplicitPath {
  size_t volume;
  std::string_view path;
};

std::optional<ExplicitPath> ParseExplicitPath(std::string_view text) {
  if (!text.starts_with("fs") && !text.starts_with("FS")) return std::nullopt;
  text.remove_prefix(2);
  const std::string_view number = text.substr(0, text.find_first_not_of("0123456789"));
  text.remove_prefix(number.size());
  if (number.empty() || !text.starts_with(":\\") || text.size() == 2) return std::nullopt;
  return ExplicitPath{static_cast<size_t>(WideTextToInt(ToUcs2(number))), text.substr(1)};
}

EFI_HANDLE OwnVolume() {
  const auto* image = HandleProtocol<EFI_LOADED_IMAGE_PROTOCOL>(DriverImage());
  return image ? image->DeviceHandle : nullptr;
}

std::unique_ptr<File> SearchVolumes(std::string_view name, uint16_t flags) {
  // Drives come and go, so the list is made anew each time.
  const auto volumes = LocateHandles<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>();
  const EFI_HANDLE own = OwnVolume();
  std::string path = '\\' + std::string{name};
  if (auto file = OpenVolumeFile(own, path, flags)) return file;

  if (const auto named = ParseExplicitPath(name)) {
    path = named->path;
    if (named->volume < volumes.size()) {
      if (auto file = OpenVolumeFile(volumes[named->volume], path, flags)) return file;
    }
  }
  for (size_t i = 0; i < std::min(volumes.size(), kMaxSearchedVolumes); ++i) {
    if (volumes[i] == own) continue;
    if (auto file = OpenVolumeFile(volumes[i], path, flags)) return file;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<File> FileOpen(std::string_view path, uint16_t flags) {
  if (EqualIgnoringCase(ToUcs2(path.substr(0, kVolumeScheme.size())), kVolumeScheme)) {
    return SearchVolumes(path.substr(kVolumeScheme.size()), flags);
  }
  if (path == resources::kEmbeddedFontName)
    return std::make_unique<MemoryFile>(resources::EmbeddedFont());
  return nullptr;
}

}  // namespace toolkit

#include "tests/fake/storage/volume.h"

#include <algorithm>
#include <utility>

#include "platform/base/text.h"
#include "tests/fake/machine.h"

namespace fake {

Volume::Volume(Machine& machine, DevicePath path, std::u16string label)
    : Disk{machine, std::move(path)}, label_{std::move(label)} {
  root_->attributes = EFI_FILE_DIRECTORY;
  file_system_.Revision = EFI_FILE_PROTOCOL_REVISION;
  file_system_.Bind<&Volume::OpenVolume>(file_system_.OpenVolume);
}

void Volume::PowerOn() {
  open_files_.clear();
  Disk::PowerOn();
  if (plugged_in()) machine().handles().Install(file_system_.get(), handle());
}

FileNode& Volume::AddFile(std::u16string_view path, ByteSpan data) {
  const size_t name_start = path.rfind(u'\\') + 1;
  std::shared_ptr<FileNode> file = root_->Find(path);
  if (!file) file = Create(AddDirectory(path.substr(0, name_start)), path.substr(name_start), 0);
  file->data = ToVector(data);
  return *file;
}

FileNode& Volume::AddDirectory(std::u16string_view path) {
  std::shared_ptr<FileNode> directory = root_;
  for (const std::u16string_view name : Split(path, u"\\")) {
    auto next = directory->Find(name);
    directory = next ? next : Create(*directory, name, EFI_FILE_DIRECTORY);
  }
  return *directory;
}

std::optional<Bytes> Volume::ReadFile(std::u16string_view path) const {
  const auto file = root_->Find(path);
  return file && !file->is_directory() ? std::optional{file->data} : std::nullopt;
}

std::vector<std::u16string> Volume::List(std::u16string_view directory) const {
  std::vector<std::u16string> names;
  if (const auto node = root_->Find(directory)) {
    for (const auto& child : node->children) names.push_back(child->name);
  }
  return names;
}

size_t Volume::FreeSpace() const { return capacity_ - std::min(capacity_, root_->UsedSpace()); }

EFI_FILE_PROTOCOL* Volume::Open(std::shared_ptr<FileNode> node, bool writable) {
  return open_files_.emplace_back(*this, std::move(node), writable).protocol();
}

void Volume::Close(const OpenFile& file) {
  open_files_.remove_if([&file](const OpenFile& each) { return &each == &file; });
}

std::shared_ptr<FileNode> Volume::Create(FileNode& directory, std::u16string_view name,
                                         uint64_t attributes) {
  if (!(attributes & EFI_FILE_DIRECTORY)) attributes |= EFI_FILE_ARCHIVE;
  auto node = directory.AddChild(name, attributes);
  node->modified = machine().real_time_clock().Get();
  return node;
}

EFI_STATUS Volume::OpenVolume(EFI_FILE_PROTOCOL** root) {
  if (!root) return EFI_INVALID_PARAMETER;
  RETURN_IF_FAILED(BeginAccess(open_fault_));
  *root = Open(root_, !read_only());
  return EFI_SUCCESS;
}

}  // namespace fake

/*
 * Implements the file protocol for one open handle on a tree node. Each handle has its own
 * position and write permission, while the node and its data are shared with other handles to the
 * same file. Open resolves names from this node and asks the volume for a new handle, and Delete
 * ends by closing this one. Operations on the medium go through the volume's BeginAccess, which
 * takes the injected fault for that kind of access.
 */
#include "tests/fake/storage/open_file.h"

#include <algorithm>
#include <utility>

#include "platform/base/byte_writer.h"
#include "platform/base/text.h"
#include "tests/fake/core/copy_out.h"
#include "tests/fake/storage/volume.h"

namespace fake {
namespace {

constexpr uint64_t kReadWrite = EFI_FILE_MODE_READ | EFI_FILE_MODE_WRITE;

// The name is passed separately so that directory listings can describe a node as "." or "..". For
// "a.txt" the size is the fixed part plus 12 bytes, terminator included. A file of 513 bytes has a
// physical size of 1024.
Bytes Describe(const FileNode& node, std::u16string_view name) {
  const EFI_FILE_INFO info{.Size = SIZE_OF_EFI_FILE_INFO + (name.size() + 1) * sizeof(char16_t),
                           .FileSize = node.data.size(),
                           .PhysicalSize = AlignUp(node.data.size(), Disk::kBlockSize),
                           .CreateTime = node.modified,
                           .LastAccessTime = node.modified,
                           .ModificationTime = node.modified,
                           .Attribute = node.attributes};
  // Just the fixed part of the structure is copied, so the name follows it directly.
  return ByteWriter{}
      .Append(BytesOf(info).first(SIZE_OF_EFI_FILE_INFO))
      .TerminatedUcs2(name)
      .Take();
}

Bytes Describe(const Volume& volume) {
  const std::u16string& label = volume.label();
  const EFI_FILE_SYSTEM_INFO info{
      .Size = SIZE_OF_EFI_FILE_SYSTEM_INFO + (label.size() + 1) * sizeof(char16_t),
      .ReadOnly = volume.read_only(),
      .VolumeSize = volume.capacity(),
      .FreeSpace = volume.FreeSpace(),
      .BlockSize = Disk::kBlockSize};
  return ByteWriter{}
      .Append(BytesOf(info).first(SIZE_OF_EFI_FILE_SYSTEM_INFO))
      .TerminatedUcs2(label)
      .Take();
}

}  // namespace

// Sharing the node keeps its data alive for this handle after the file is unlinked. The volume is
// held by reference and must outlive the handle.
OpenFile::OpenFile(Volume& volume, std::shared_ptr<FileNode> node, bool writable)
    : volume_{volume}, node_{std::move(node)}, writable_{writable} {
  protocol_.Revision = EFI_FILE_PROTOCOL_REVISION;
  protocol_.Bind<&OpenFile::Open>(protocol_.Open);
  protocol_.Bind<&OpenFile::Close>(protocol_.Close);
  protocol_.Bind<&OpenFile::Delete>(protocol_.Delete);
  protocol_.Bind<&OpenFile::Read>(protocol_.Read);
  protocol_.Bind<&OpenFile::Write>(protocol_.Write);
  protocol_.Bind<&OpenFile::GetPosition>(protocol_.GetPosition);
  protocol_.Bind<&OpenFile::SetPosition>(protocol_.SetPosition);
  protocol_.Bind<&OpenFile::GetInfo>(protocol_.GetInfo);
  protocol_.Bind<&OpenFile::SetInfo>(protocol_.SetInfo);
  protocol_.Bind<&OpenFile::Flush>(protocol_.Flush);
}

EFI_STATUS OpenFile::Open(EFI_FILE_PROTOCOL** opened, const char16_t* name, uint64_t mode,
                          uint64_t attributes) {
  // Three modes are accepted: read, read with write, and both with create. Other combinations are
  // invalid.
  const bool creating = mode == (kReadWrite | EFI_FILE_MODE_CREATE);
  const bool writing = creating || mode == kReadWrite;
  if (!opened || !name || (!writing && mode != EFI_FILE_MODE_READ)) return EFI_INVALID_PARAMETER;
  RETURN_IF_FAILED(volume_.BeginAccess(volume_.open_fault()));
  if (writing && volume_.read_only()) return EFI_WRITE_PROTECTED;

  std::shared_ptr<FileNode> node = node_->Find(name);
  if (!node && !creating) return EFI_NOT_FOUND;
  // Creating matters only when the name is missing. An existing file is opened as it is, and the
  // given attributes are ignored.
  if (!node) RETURN_IF_FAILED(Create(name, attributes, node));
  if (writing && (node->attributes & EFI_FILE_READ_ONLY)) return EFI_ACCESS_DENIED;
  *opened = volume_.Open(std::move(node), writing);
  return EFI_SUCCESS;
}

EFI_STATUS OpenFile::Close() {
  volume_.Close(*this);
  return EFI_SUCCESS;
}

EFI_STATUS OpenFile::Delete() {
  // The root has no parent and cannot be deleted, nor can a directory that still has children. The
  // answer is kept in a local, so nothing reads this object after Close, which happens either way.
  const bool deletable =
      writable_ && node_->children.empty() && !node_->parent.expired() && volume_.plugged_in();
  if (deletable) node_->Unlink();
  Close();
  return deletable ? EFI_SUCCESS : EFI_WARN_DELETE_FAILURE;
}

EFI_STATUS OpenFile::Read(size_t* size, void* buffer) {
  RETURN_IF_FAILED(volume_.BeginAccess(volume_.read_fault()));
  if (node_->is_directory()) return ReadDirectoryEntry(size, buffer);
  // A position past the end is an error, but one exactly at the end succeeds with zero bytes. With
  // 10 bytes of data and position 8, asking for 4 gives 2, and the next read gives 0.
  if (position_ > node_->data.size()) return EFI_DEVICE_ERROR;
  *size = CopyBytes({static_cast<uint8_t*>(buffer), std::min(*size, volume_.largest_transfer())},
                    ByteSpan{node_->data}.subspan(position_));
  position_ += *size;
  return EFI_SUCCESS;
}

EFI_STATUS OpenFile::Write(size_t* size, const void* buffer) {
  // The size is zeroed first, so each early return reports nothing written. The transfer limit may
  // make a write shorter than asked.
  const size_t count = std::min(std::exchange(*size, 0), volume_.largest_transfer());
  if (node_->is_directory()) return EFI_UNSUPPORTED;
  if (!writable_) return EFI_ACCESS_DENIED;
  RETURN_IF_FAILED(volume_.BeginAccess(volume_.write_fault()));
  // Taking the larger size keeps a write in the middle from truncating the file. Ten bytes with 4
  // written at position 8 become 12; written at position 20 they become 24, with zeros in the gap.
  RETURN_IF_FAILED(Resize(std::max(node_->data.size(), position_ + count)));
  *size = CopyBytes(MutableByteSpan{node_->data}.subspan(position_), BytesAt(buffer, count));
  position_ += count;
  return EFI_SUCCESS;
}

EFI_STATUS OpenFile::GetPosition(uint64_t* position) {
  if (node_->is_directory()) return EFI_UNSUPPORTED;
  *position = position_;
  return EFI_SUCCESS;
}

EFI_STATUS OpenFile::SetPosition(uint64_t position) {
  // A directory's position counts entries, so the one move allowed is back to the start.
  if (node_->is_directory() && position != 0) return EFI_UNSUPPORTED;
  // A position beyond the end is accepted here. Read then fails, while Write fills the gap.
  position_ = position == kEndOfFilePosition ? node_->data.size() : position;
  return EFI_SUCCESS;
}

EFI_STATUS OpenFile::GetInfo(const EFI_GUID* type, size_t* size, void* buffer) {
  // Checks the medium directly instead of through BeginAccess, so asking for information uses up
  // no injected fault.
  if (!volume_.plugged_in()) return EFI_NO_MEDIA;
  if (*type == EFI_FILE_SYSTEM_VOLUME_LABEL::kGuid)
    return CopyTextOut(volume_.label(), size, buffer);
  if (*type != EFI_FILE_INFO::kGuid && *type != EFI_FILE_SYSTEM_INFO::kGuid) return EFI_UNSUPPORTED;
  const Bytes info =
      *type == EFI_FILE_INFO::kGuid ? Describe(*node_, node_->name) : Describe(volume_);
  return CopyOut(ByteSpan{info}, size, buffer);
}

EFI_STATUS OpenFile::SetInfo(const EFI_GUID* type, size_t size, const void* buffer) {
  if (*type != EFI_FILE_INFO::kGuid) return EFI_UNSUPPORTED;
  const auto info = FromBytes<EFI_FILE_INFO>(BytesAt(buffer, size));
  if (size <= SIZE_OF_EFI_FILE_INFO || info.Size > size) return EFI_BAD_BUFFER_SIZE;
  // The exclusive or shows whether the directory bit would change, which is refused in both
  // directions.
  if (!writable_ || ((info.Attribute ^ node_->attributes) & EFI_FILE_DIRECTORY))
    return EFI_ACCESS_DENIED;
  RETURN_IF_FAILED(volume_.BeginAccess(volume_.write_fault()));

  // Renaming works within a directory only.
  const std::u16string name = Ucs2FromBytes(BytesAt(buffer, size).subspan(SIZE_OF_EFI_FILE_INFO));
  // A change of letter case alone skips these checks, because Find would meet the file itself.
  // Renaming "readme" to "README" therefore works.
  if (!EqualIgnoringCase(name, node_->name)) {
    const auto directory = node_->parent.lock();
    if (!directory || !IsValidFileName(name) || directory->Find(name)) return EFI_ACCESS_DENIED;
  }
  // Resizing comes before the other changes, so a full volume leaves the name and attributes as
  // they were.
  if (!node_->is_directory()) RETURN_IF_FAILED(Resize(info.FileSize));
  node_->name = name;
  node_->attributes = info.Attribute;
  return EFI_SUCCESS;
}

EFI_STATUS OpenFile::Flush() {
  return writable_ ? volume_.BeginAccess(volume_.flush_fault()) : EFI_ACCESS_DENIED;
}

EFI_STATUS OpenFile::Create(std::u16string_view path, uint64_t attributes,
                            std::shared_ptr<FileNode>& node) {
  // Without a backslash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name
  // and the directory is this node. For a\b.txt the name starts at 2.
  const size_t name_start = path.rfind(u'\\') + 1;
  const auto directory = node_->Find(path.substr(0, name_start));
  if (!directory || !directory->is_directory()) return EFI_NOT_FOUND;
  const std::u16string_view name = path.substr(name_start);
  if (!IsValidFileName(name) || (attributes & ~EFI_FILE_VALID_ATTR)) return EFI_INVALID_PARAMETER;
  node = volume_.Create(*directory, name, attributes);
  return EFI_SUCCESS;
}

EFI_STATUS OpenFile::ReadDirectoryEntry(size_t* size, void* buffer) {
  std::vector<Bytes> entries;
  if (const auto above = node_->parent.lock())
    entries = {Describe(*node_, u"."), Describe(*above, u"..")};
  // Wraps around while the position is still on "." or "..", so child may be used only once the
  // position has passed those entries. In a subdirectory with one child, positions 0 and 1 are the
  // dots, 2 is child 0 and 3 is the end. The root has no dots and starts with child 0.
  const size_t child = position_ - entries.size();
  if (position_ >= entries.size() && child >= node_->children.size()) {
    *size = 0;
    return EFI_SUCCESS;
  }
  const Bytes entry = position_ < entries.size()
                          ? entries[position_]
                          : Describe(*node_->children[child], node_->children[child]->name);
  // When the copy fails, the position stays, so the caller can ask for the same entry with a
  // larger buffer.
  RETURN_IF_FAILED(CopyOut(ByteSpan{entry}, size, buffer));
  ++position_;
  return EFI_SUCCESS;
}

EFI_STATUS OpenFile::Resize(uint64_t size) {
  // The file's present bytes count as available to it: with 100 bytes and 50 free it may grow to
  // 150. Shrinking passes this check.
  if (size > node_->data.size() + volume_.FreeSpace()) return EFI_VOLUME_FULL;
  node_->data.resize(size);
  return EFI_SUCCESS;
}

}  // namespace fake

#include "platform/uefi/file_handle.h"

#include <string>

#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/simple_file_system.h"

namespace {

Result<PoolBuffer> ReadInfoRecord(EFI_FILE_PROTOCOL& file) {
  size_t size = 0;
  const EFI_STATUS probe = file.GetInfo(&file, &EFI_FILE_INFO::kGuid, &size, nullptr);
  if (probe != EFI_BUFFER_TOO_SMALL) return Failed(probe) ? probe : EFI_VOLUME_CORRUPTED;
  if (size < SIZE_OF_EFI_FILE_INFO) return EFI_VOLUME_CORRUPTED;
  auto record = PoolBuffer::Allocate(size);
  if (record) RETURN_IF_FAILED(file.GetInfo(&file, &EFI_FILE_INFO::kGuid, &size, record->Data()));
  return record;
}

EFI_STATUS CutAt(EFI_FILE_PROTOCOL& file, uint64_t size) {
  const auto record = ReadInfoRecord(file);
  if (!record) return record.Status();
  if (FromBytes<EFI_FILE_INFO>(record->Span()).FileSize == size) return EFI_SUCCESS;
  CopyBytes(record->Span().subspan(offsetof(EFI_FILE_INFO, FileSize)), BytesOf(size));
  return file.SetInfo(&file, &EFI_FILE_INFO::kGuid, record->Size(), record->Data());
}

}  // namespace

Result<FileHandle> OpenRoot(EFI_HANDLE volume) {
  auto* file_system = HandleProtocol<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>(volume);
  if (!file_system) return EFI_UNSUPPORTED;
  EFI_FILE_PROTOCOL* root = nullptr;
  RETURN_IF_FAILED(file_system->OpenVolume(file_system, &root));
  return FileHandle{root};
}

Result<FileHandle> OpenFile(EFI_HANDLE volume, std::u16string_view path, uint64_t mode) {
  const auto root = OpenRoot(volume);
  if (!root) return root.Status();
  EFI_FILE_PROTOCOL* file = nullptr;
  RETURN_IF_FAILED((*root)->Open(root->get(), &file, std::u16string{path}.c_str(), mode, 0));
  return FileHandle{file};
}

Result<EFI_FILE_INFO> GetFileInfo(EFI_FILE_PROTOCOL& file) {
  const auto record = ReadInfoRecord(file);
  if (!record) return record.Status();
  return FromBytes<EFI_FILE_INFO>(record->Span());
}

Result<PoolBuffer> ReadWholeFile(EFI_FILE_PROTOCOL& file) {
  RETURN_IF_FAILED(file.SetPosition(&file, 0));
  const auto info = GetFileInfo(file);
  if (!info) return info.Status();
  if (info->FileSize == 0) return EFI_END_OF_FILE;
  auto content = PoolBuffer::Allocate(info->FileSize);
  if (!content) return content;
  size_t size = content->Size();
  RETURN_IF_FAILED(file.Read(&file, &size, content->Data()));
  if (size != content->Size()) return EFI_END_OF_FILE;
  return content;
}

EFI_STATUS WriteWholeFile(EFI_FILE_PROTOCOL& file, ByteSpan data) {
  RETURN_IF_FAILED(file.SetPosition(&file, 0));
  size_t size = data.size();
  RETURN_IF_FAILED(file.Write(&file, &size, data.data()));
  if (size != data.size()) return EFI_VOLUME_FULL;
  RETURN_IF_FAILED(CutAt(file, size));
  return file.Flush(&file);
}

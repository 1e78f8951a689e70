// An open file or directory of a UEFI file system.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/result.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocols/file.h"

struct FileCloser {
  void operator()(EFI_FILE_PROTOCOL* file) const { file->Close(file); }
};
using FileHandle = std::unique_ptr<EFI_FILE_PROTOCOL, FileCloser>;

inline constexpr uint64_t kCreateFileMode =
    EFI_FILE_MODE_READ | EFI_FILE_MODE_WRITE | EFI_FILE_MODE_CREATE;

Result<FileHandle> OpenRoot(EFI_HANDLE volume);
Result<FileHandle> OpenFile(EFI_HANDLE volume, std::u16string_view path,
                            uint64_t mode = EFI_FILE_MODE_READ);

// The record without its name.
Result<EFI_FILE_INFO> GetFileInfo(EFI_FILE_PROTOCOL& file);

// Anything short of the whole file is a failure, and so is an empty file.
Result<PoolBuffer> ReadWholeFile(EFI_FILE_PROTOCOL& file);

// Succeeds only when all of the data has reached the drive. The file ends where the data ends.
EFI_STATUS WriteWholeFile(EFI_FILE_PROTOCOL& file, ByteSpan data);

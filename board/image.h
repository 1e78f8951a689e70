// The board's own image: the parent of what it starts, and the owner of what it publishes.
#pragma once

#include "platform/uefi/tables.h"

namespace board {

EFI_HANDLE BoardImage();
void SetBoardImage(EFI_HANDLE image);

// Installs an interface for good, since the board never unloads. A null handle asks for a new one.
EFI_STATUS Publish(const EFI_GUID& guid, const void* interface, EFI_HANDLE handle = nullptr);

template <typename Protocol>
EFI_STATUS Publish(const Protocol& interface, EFI_HANDLE handle = nullptr) {
  return Publish(Protocol::kGuid, &interface, handle);
}

}  // namespace board

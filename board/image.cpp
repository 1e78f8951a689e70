#include "board/image.h"

#include "platform/base/instance.h"

namespace board {
namespace {

struct OwnImage {
  EFI_HANDLE handle = nullptr;
};

}  // namespace

EFI_HANDLE BoardImage() { return Instance<OwnImage>().handle; }

void SetBoardImage(EFI_HANDLE image) { Instance<OwnImage>().handle = image; }

EFI_STATUS Publish(const EFI_GUID& guid, const void* interface, EFI_HANDLE handle) {
  return BootServices().InstallProtocolInterface(&handle, &guid, EFI_NATIVE_INTERFACE,
                                                 const_cast<void*>(interface));
}

}  // namespace board

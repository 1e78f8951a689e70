#include "board/qemu/image_log.h"

#include "board/qemu/serial_log.h"
#include "board/qemu/trace.h"
#include "platform/base/byte_reader.h"
#include "platform/base/instance.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/loaded_image.h"

namespace board {
namespace {

constexpr size_t kPeHeaderPointerOffset = 0x3C;
constexpr size_t kPeChecksumOffset = 0x58;

struct ImageWatch {
  void* registration = nullptr;
};

// The checksum tells which of the build's images this is.
void LogImage(const EFI_LOADED_IMAGE_PROTOCOL& image) {
  ByteReader in{BytesAt(image.ImageBase, image.ImageSize)};
  in.Seek(kPeHeaderPointerOffset);
  in.Seek(in.U32() + kPeChecksumOffset);
  LogLine("image at %lx size %lx checksum %x", reinterpret_cast<uintptr_t>(image.ImageBase),
          image.ImageSize, in.U32());
}

// Null when every image has been seen.
const EFI_LOADED_IMAGE_PROTOCOL* NextImage() {
  void* image = nullptr;
  const EFI_STATUS status = BootServices().LocateProtocol(
      &EFI_LOADED_IMAGE_PROTOCOL::kGuid, Instance<ImageWatch>().registration, &image);
  return Failed(status) ? nullptr : static_cast<EFI_LOADED_IMAGE_PROTOCOL*>(image);
}

void EFIAPI OnImageLoaded(EFI_EVENT, void*) {
  while (const auto* image = NextImage()) {
    LogImage(*image);
    if (image->ImageCodeType == EfiBootServicesCode) Trace("driver-entry");
  }
}

}  // namespace

void StartImageLog(EFI_HANDLE board_image) {
  LogImage(*HandleProtocol<EFI_LOADED_IMAGE_PROTOCOL>(board_image));
  EFI_EVENT event = nullptr;
  BootServices().CreateEvent(EVT_NOTIFY_SIGNAL, TPL_CALLBACK, OnImageLoaded, nullptr, &event);
  BootServices().RegisterProtocolNotify(&EFI_LOADED_IMAGE_PROTOCOL::kGuid, event,
                                        &Instance<ImageWatch>().registration);
  while (NextImage()) continue;  // Those of the stock firmware.
}

}  // namespace board

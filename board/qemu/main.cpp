// The board as a program for QEMU. The stock firmware starts it in place of an operating system,
// before it has looked at any boot option.

#include "board/board.h"
#include "board/flash/flash_chip.h"
#include "board/qemu/debug_log.h"
#include "board/qemu/firmware_config.h"
#include "board/qemu/image_log.h"
#include "board/qemu/serial_log.h"
#include "board/qemu/trace.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/dxe_services.h"
#include "platform/uefi/protocols/loaded_image.h"
#include "platform/uefi/protocols/simple_file_system.h"
#include "platform/uefi/protocols/simple_text_output.h"

namespace {

constexpr char kVolumeFile[] = "opt/tavo/board.fv";

// The firmware that was flashed last, or else the built-in one.
EFI_STATUS PublishVolume(const EFI_DXE_SERVICES& dxe) {
  ConnectAllControllers();
  auto volume = board::ReadFlashedFirmware();
  if (!volume) volume = board::ReadHostFile(kVolumeFile);
  if (!volume) return volume.Status();
  const size_t size = volume->Size();
  EFI_HANDLE handle = nullptr;
  return dxe.ProcessFirmwareVolume(volume->Release(), size, &handle);
}

// QEMU hands this program over on a file system of its own, which the tools would list as a drive.
void RemoveKernelFileSystem(EFI_HANDLE image) {
  using FileSystem = EFI_SIMPLE_FILE_SYSTEM_PROTOCOL;
  EFI_HANDLE device = HandleProtocol<EFI_LOADED_IMAGE_PROTOCOL>(image)->DeviceHandle;
  if (HandleHasProtocol(device, EFI_BLOCK_IO_PROTOCOL::kGuid)) return;
  BootServices().UninstallProtocolInterface(device, &FileSystem::kGuid,
                                            HandleProtocol<FileSystem>(device));
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE image) {
  SystemTable().ConOut->ClearScreen(SystemTable().ConOut);
  board::StartImageLog(image);
  RemoveKernelFileSystem(image);
  board::StartDebugLog();
  const auto& dxe = *static_cast<EFI_DXE_SERVICES*>(GetConfigurationTable(EFI_DXE_SERVICES::kGuid));
  if (const EFI_STATUS status = PublishVolume(dxe); Failed(status)) {
    board::LogLine("Board: cannot publish %a (%r)", kVolumeFile, status);
  }
  board::Main(image, [&dxe] {
    board::StartInputTrace();
    board::StartBlitTrace();
    board::Trace("board-ready");
    dxe.Dispatch();
  });
}

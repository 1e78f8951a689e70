/*
 * Boots through the driver's service when it is published, and otherwise starts a disk directly.
 * The direct way walks `BootOrder` and compares each active option's path with the disks present
 * now. The first match decides: its status is returned even when the loader fails, and no later
 * option is tried.
 */
#include "board/boot/boot_manager.h"

#include "board/boot/bootable_disks.h"
#include "board/boot/stored_options.h"
#include "board/image.h"
#include "platform/protocols/post_screen_services.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/variables/global_variables.h"

namespace board {
namespace {

constexpr size_t kPauseWithoutDriverMs = 3000;

EFI_STATUS Boot(uint16_t number, const BootableDisk& disk) {
  EFI_HANDLE loader = nullptr;
  RETURN_IF_FAILED(
      BootServices().LoadImage(true, BoardImage(), disk.loader_path.Get(), nullptr, 0, &loader));
  // Between loading and starting, so that the loader can already read which option it came from.
  WriteVariable(kBootCurrentVariable, kVolatileRuntime, BytesOf(number));
  return BootServices().StartImage(loader, nullptr, nullptr);
}

}  // namespace

void RunBootPhase() {
  if (const auto* services = LocateProtocol<POST_SCREEN_SERVICES_PROTOCOL>()) {
    services->RunPostAndBoot();
    return;
  }
  if (auto* console = SystemTable().ConOut) {
    console->OutputString(console, u"Board: the setup driver has not started.\r\n");
  }
  BootFirstDisk();
  // Main calls again at once, so the pause spaces out the attempts and leaves the message
  // readable.
  StallMs(kPauseWithoutDriverMs);
}

EFI_STATUS BootFirstDisk() {
  const std::vector<BootableDisk> disks = FindBootableDisks();
  for (const uint16_t number : ReadBootOrder()) {
    const auto option = ReadBootOption(number);
    if (!option || !option->IsActive()) continue;
    for (const BootableDisk& disk : disks) {
      if (disk.option_path == option->path) return Boot(number, disk);
    }
  }
  return EFI_NOT_FOUND;
}

}  // namespace board

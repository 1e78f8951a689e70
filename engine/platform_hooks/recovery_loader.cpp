#include "engine/platform_hooks/recovery_loader.h"

#include <optional>
#include <string>

#include "engine/boot/boot_image.h"
#include "platform/base/byte_reader.h"
#include "platform/protocols/boot_signals.h"
#include "platform/protocols/os_recovery.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/block_io.h"
#include "platform/uefi/protocols/simple_file_system.h"

namespace engine {
namespace {

// The protocol states no size. This holds the longest name that a folder can have, twice over.
constexpr size_t kRecoveryInfoSize = 1024;

std::optional<std::u16string> RequestedRecoveryFolder() {
  auto* recovery = LocateProtocol<OS_RECOVERY_PROTOCOL>();
  if (!recovery) return std::nullopt;
  Bytes info(kRecoveryInfoSize);
  recovery->GetRecoveryInfo(info.data());

  ByteReader in{info};
  if (in.U8() != OS_RECOVERY_PROTOCOL::kRecoveryInstalled || !recovery->IsRecoveryRequested()) {
    return std::nullopt;
  }
  std::u16string folder = in.TerminatedUcs2();
  if (!in.Ok()) return std::nullopt;
  return folder;
}

bool IsFixedDisk(EFI_HANDLE volume) {
  const auto* disk = HandleProtocol<EFI_BLOCK_IO_PROTOCOL>(volume);
  return disk && !disk->Media->RemovableMedia;
}

}  // namespace

void LaunchRecoveryLoader() {
  const std::optional<std::u16string> folder = RequestedRecoveryFolder();
  if (!folder) return;
  const std::u16string file = u"EFI\\" + *folder + u"\\Boot\\bootmgfw.efi";

  for (EFI_HANDLE volume : LocateHandles<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>()) {
    if (!IsFixedDisk(volume)) continue;
    const Result<EFI_HANDLE> image = LoadBootImage(BuildFilePathDevicePath(volume, file));
    if (!image) continue;
    SignalProtocolGuid(BEFORE_BOOT_SIGNAL);
    if (Succeeded(BootServices().StartImage(*image, nullptr, nullptr))) return;
  }
}

void NotifySetupEntry() {
  if (auto* recovery = LocateProtocol<OS_RECOVERY_PROTOCOL>()) recovery->OnSetupEntry();
}

}  // namespace engine

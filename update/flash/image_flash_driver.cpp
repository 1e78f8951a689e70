#include "update/flash/image_flash_driver.h"

#include "platform/base/scope_exit.h"
#include "platform/protocols/image_verifier.h"
#include "platform/uefi/protocol.h"
#include "update/image/capsule.h"
#include "update/image/volume_search.h"

namespace update {
namespace {

constexpr size_t kMaxDescriptionLength = 40;
constexpr size_t kMaxErrorLength = 255;

// The driver's progress function takes no context.
struct RunningFlash {
  std::function<void()> report;
};

void EFIAPI FlashProgressCallback() {
  if (const auto& report = Instance<RunningFlash>().report) report();
}

std::string DriverText(const char* text, size_t limit = kMaxDescriptionLength) {
  std::string copy;
  while (text && *text != 0 && copy.size() < limit) copy += *text++;
  return copy;
}

// Null unless it is complete enough to be used.
FLASH_PROTOCOL* LocateFlashProtocol() {
  auto* flash = LocateProtocol<FLASH_PROTOCOL>();
  return flash && flash->info && flash->info->mode && flash->info->remaining_work ? flash : nullptr;
}

}  // namespace

std::optional<FirmwareDescription> DescribeInstalledFirmware() {
  const FLASH_PROTOCOL* flash = LocateFlashProtocol();
  if (!flash) return std::nullopt;
  const FlashInfo& info = *flash->info;
  return FirmwareDescription{DriverText(info.model),
                             DriverText(info.version_major) + DriverText(info.version_minor),
                             DriverText(info.date)};
}

Result<std::unique_ptr<ImageFlashDriver>> ImageFlashDriver::PrepareFlashDriver(ByteSpan file) {
  const ByteSpan image = FirmwareImageOf(file);
  const auto* verifier = LocateProtocol<IMAGE_VERIFIER_PROTOCOL>();
  if (!verifier || image.empty() || verifier->Verify(image.data(), image.size()) != EFI_SUCCESS) {
    return EFI_SECURITY_VIOLATION;
  }
  const auto program = FindFileSection(image, kFlashDriverFileGuid, EFI_SECTION_PE32);
  if (!program) return program.Status();

  std::unique_ptr<ImageFlashDriver> driver{new ImageFlashDriver{image}};
  RETURN_IF_FAILED(driver->Start(program->Span()));
  return driver;
}

std::vector<ImageFlashDriver::Installation> ImageFlashDriver::RemoveFlashProtocols() {
  std::vector<Installation> removed;
  for (EFI_HANDLE handle : LocateHandles<FLASH_PROTOCOL>()) {
    auto* protocol = HandleProtocol<FLASH_PROTOCOL>(handle);
    // A handle ceases to exist with its last protocol.
    const bool handle_stays = ProtocolsOnHandle(handle).size() > 1;
    if (Failed(BootServices().UninstallProtocolInterface(handle, &FLASH_PROTOCOL::kGuid, protocol)))
      continue;
    removed.push_back({handle_stays ? handle : nullptr, protocol});
  }
  return removed;
}

EFI_STATUS ImageFlashDriver::Start(ByteSpan program) {
  residents_ = RemoveFlashProtocols();
  // One that would not go would pass for the image's.
  if (IsProtocolInstalled(FLASH_PROTOCOL::kGuid)) return EFI_ACCESS_DENIED;
  EFI_HANDLE loaded = nullptr;
  RETURN_IF_FAILED(BootServices().LoadImage(false, DriverImage(), nullptr, program.data(),
                                            program.size(), &loaded));
  RETURN_IF_FAILED(BootServices().StartImage(loaded, nullptr, nullptr));
  driver_image_ = loaded;
  return EFI_SUCCESS;
}

ImageFlashDriver::~ImageFlashDriver() {
  if (driver_image_) {
    RemoveFlashProtocols();
    BootServices().UnloadImage(driver_image_);
  }
  for (auto [handle, protocol] : residents_) {
    BootServices().InstallProtocolInterface(&handle, &FLASH_PROTOCOL::kGuid, EFI_NATIVE_INTERFACE,
                                            protocol);
  }
}

EFI_STATUS ImageFlashDriver::CheckImageWithFlashDriver() const {
  FLASH_PROTOCOL* flash = LocateFlashProtocol();
  if (!flash) return EFI_NOT_FOUND;
  *flash->info->mode = FLASH_PROTOCOL::kMode;
  const uint32_t result =
      flash->Check(image_.data(), FlashProgressCallback, FLASH_PROTOCOL::kGranularity);
  return result == 0 ? EFI_SUCCESS : EFI_UNSUPPORTED;
}

EFI_STATUS ImageFlashDriver::Flash(Progress progress, std::string& error_text) const {
  FLASH_PROTOCOL* flash = LocateFlashProtocol();
  if (!flash) return EFI_NOT_FOUND;
  const FlashInfo& info = *flash->info;
  const uint32_t total = *info.remaining_work;
  const ScopedValue reporting{Instance<RunningFlash>().report, [&] {
                                const uint32_t remaining = *info.remaining_work;
                                if (remaining <= total) progress(total - remaining, total);
                              }};
  *info.mode = FLASH_PROTOCOL::kMode;
  if (flash->Flash(image_.data(), FlashProgressCallback, FLASH_PROTOCOL::kGranularity) == 0)
    return EFI_SUCCESS;
  error_text = DriverText(info.error_text, kMaxErrorLength);
  return EFI_UNSUPPORTED;
}

}  // namespace update

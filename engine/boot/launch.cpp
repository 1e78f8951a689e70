#include "engine/boot/launch.h"

#include "engine/boot/boot_image.h"
#include "engine/boot/secure_boot_notice.h"
#include "engine/boot/shell_watch.h"
#include "engine/hooks/hook_table.h"
#include "engine/legacy/bbs_priorities.h"
#include "engine/legacy/legacy_bios.h"
#include "engine/passwords/drive_security.h"
#include "engine/post/boot_logo_table.h"
#include "engine/post/console_tracking.h"
#include "engine/post/graphics_screen.h"
#include "engine/post/post_logo.h"
#include "engine/run_state.h"
#include "platform/base/scope_exit.h"
#include "platform/protocols/boot_signals.h"
#include "platform/protocols/fast_boot.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/console_control.h"
#include "platform/uefi/protocols/firmware_volume2.h"
#include "platform/uefi/protocols/loaded_image.h"
#include "platform/uefi/protocols/simple_file_system.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/status_report.h"
#include "platform/variables/global_variables.h"
#include "textui/screen/text_screen.h"

namespace engine {
namespace {

constexpr uint32_t kReadyToBootCode = 0x03051001;
constexpr uint32_t kLoadErrorCode = 0x03051002;
constexpr uint32_t kBootOptionFailedCode = 0x03051003;

constexpr size_t kWhiteOnBlack = 0x0F;

void ReportFailure(FailureCodes codes, uint32_t value) {
  if (codes == FailureCodes::kReport) ReportMajorError(value);
}

EFI_STATUS SignalReadyToBoot() {
  const Result<Event> event = Event::InGroup(kReadyToBootEventGroup, TPL_CALLBACK, [] {});
  if (!event) return event.Status();
  event->Signal();
  ReportProgress(kReadyToBootCode);
  return EFI_SUCCESS;
}

void PrepareLegacyBoot() {
  RunHook(HOOK_BEFORE_LEGACY_BOOT);
  RemoveBootLogoTable();
}

void PrepareEfiBoot() {
  RunHook(HOOK_BEFORE_EFI_BOOT);
  RestoreLogoResolution();
  SignalProtocolGuid(BEFORE_BOOT_SIGNAL);
  WatchForShell();
}

// The platform knows a faster way to the same device; the path only tells which kind of boot it is.
EFI_STATUS LaunchFastBoot(const DevicePath& path) {
  if (IsLegacyPath(path)) {
    PrepareLegacyBoot();
  } else {
    PrepareEfiBoot();
  }
  auto* fast_boot = LocateProtocol<FAST_BOOT_PROTOCOL>();
  const EFI_STATUS status = fast_boot ? fast_boot->Launch() : EFI_UNSUPPORTED;
  SignalProtocolGuid(AFTER_BOOT_SIGNAL);
  return status;
}

void LeaveGraphicsMode() {
  EFI_CONSOLE_CONTROL_PROTOCOL* control = PostConsoleControl();
  if (!control) return;
  EFI_CONSOLE_CONTROL_SCREEN_MODE mode = EfiConsoleControlScreenText;
  control->GetMode(control, &mode, nullptr, nullptr);
  if (mode == EfiConsoleControlScreenText) return;
  SwitchConsoleToText();
  InvalidateBootLogo();
}

EFI_STATUS LaunchLegacy(const DevicePath& path) {
  LeaveGraphicsMode();
  PrepareLegacyBoot();
  const EFI_STATUS status = LegacyBoot(&path);
  ReportLegacyBootFailure(status);
  RunHook(HOOK_AFTER_LEGACY_BOOT);
  SignalProtocolGuid(AFTER_BOOT_SIGNAL);
  return status;
}

// An image that failed may have left anything on the screen.
void ReclaimConsole() {
  textui::InvalidateShownScreen();
  if (auto* console = SystemTable().ConOut) {
    console->EnableCursor(console, false);
    console->SetAttribute(console, kWhiteOnBlack);
    console->ClearScreen(console);
  }
  textui::MarkScreenDirty();
}

EFI_STATUS RunImage(EFI_HANDLE image, Bytes load_options) {
  if (auto* console = SystemTable().ConOut) console->EnableCursor(console, false);
  if (auto* loaded = HandleProtocol<EFI_LOADED_IMAGE_PROTOCOL>(image)) {
    loaded->LoadOptions = load_options.empty() ? nullptr : load_options.data();
    loaded->LoadOptionsSize = load_options.size();
  }
  PrepareEfiBoot();
  const EFI_STATUS status = BootServices().StartImage(image, nullptr, nullptr);
  StopWatchingForShell();
  RunHook(HOOK_AFTER_EFI_BOOT);
  SignalProtocolGuid(AFTER_BOOT_SIGNAL);
  ClearGraphicsScreen();
  return status;
}

EFI_STATUS LaunchEfi(const DevicePath& path, ByteSpan optional_data, FailureCodes codes) {
  const ApplicationTpl tpl;
  const Result<EFI_HANDLE> image = FindAndLoadBootImage(path);
  if (!image) {
    ReportFailure(codes, kLoadErrorCode);
    return image.Status();
  }
  const EFI_STATUS status = RunImage(*image, ToVector(optional_data));
  if (Failed(status)) {
    ReportFailure(codes, kBootOptionFailedCode);
    ReclaimConsole();
  } else {
    InvalidateBootLogo();
  }
  return status;
}

// Launches `file` on each device with the protocol, until one launch succeeds.
EFI_STATUS BootFromEachDevice(const EFI_GUID& protocol, const DevicePath& file) {
  EFI_STATUS status = EFI_UNSUPPORTED;
  for (EFI_HANDLE device : LocateHandles(protocol)) {
    std::optional<DevicePath> path = DevicePath::OfHandle(device);
    if (!path) continue;
    status = LaunchBootOption(path->Append(file), {}, FailureCodes::kSilent);
    if (Succeeded(status)) break;
  }
  return status;
}

}  // namespace

EFI_STATUS LaunchBootOption(const DevicePath& path, ByteSpan optional_data, FailureCodes codes) {
  ScopeExit restore_state{[previous = GetEngineState()] { SetEngineState(previous); }};
  SetEngineState(ENGINE_STATE_BOOTING);
  RETURN_IF_FAILED(SignalReadyToBoot());
  FreezeDriveSecurity();

  if (IsFastBoot()) {
    restore_state.Cancel();
    return LaunchFastBoot(path);
  }
  textui::SetPostScreenSize(textui::kFullScreenSize);
  return IsLegacyPath(path) ? LaunchLegacy(path) : LaunchEfi(path, optional_data, codes);
}

EFI_STATUS LaunchAsBootCurrent(const BOOT_OPTION& option) {
  // What is started may open setup, where the record can be deleted.
  const LoadOption copy = option;
  WriteVariable(kBootCurrentVariable, kVolatileRuntime, BytesOf(option.number));
  const EFI_STATUS status = LaunchBootOption(copy.path, copy.optional_data, FailureCodes::kReport);
  DeleteVariable(kBootCurrentVariable);
  return status;
}

EFI_STATUS BootOptionByNumber(uint16_t number, std::span<const uint16_t> remaining_order) {
  const BOOT_OPTION* option = FindBootOption(number);
  if (!option) return EFI_NOT_FOUND;
  if (!IsFastBoot()) {
    SetBbsPrioritiesForBoot(remaining_order.empty() ? std::span<const uint16_t>{&number, 1}
                                                    : remaining_order);
  }
  return LaunchAsBootCurrent(*option);
}

EFI_STATUS BootFirmwareFile(const EFI_GUID& file) {
  return BootFromEachDevice(EFI_FIRMWARE_VOLUME2_PROTOCOL::kGuid,
                            DevicePath{}.Append(NodeKind::kFirmwareFile, BytesOf(file)));
}

EFI_STATUS BootRemovableFile(std::u16string_view file_path) {
  return BootFromEachDevice(EFI_SIMPLE_FILE_SYSTEM_PROTOCOL::kGuid,
                            DevicePath{}.AppendFile(file_path));
}

}  // namespace engine

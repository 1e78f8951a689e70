#include "gui/setup/screenshot/screenshot.h"

#include "gui/setup/dialogs/list_popup.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/files/file_system_list.h"
#include "gui/setup/input/function_keys.h"
#include "gui/toolkit/runtime/compositor.h"
#include "platform/base/format.h"
#include "platform/base/instance.h"
#include "platform/base/scope_exit.h"
#include "platform/image/bmp.h"
#include "resources/strings/usb_tools.h"

namespace setup {
namespace {

struct Capture {
  bool in_progress = false;
};

Result<PoolBuffer> EncodeScreen() {
  const gfx::Bitmap& screen = toolkit::CCompositor::GetInstance().GetBackBuffer();
  auto file = PoolBuffer::Allocate(EncodedBmpSize(screen, BmpDepth::k32Bit));
  if (file) EncodeBmp(screen, BmpDepth::k32Bit, file->Span());
  return file;
}

std::u16string FileNameForNow() {
  constexpr int kYearsInCentury = 100;
  EFI_TIME now{};
  RuntimeServices().GetTime(&now, nullptr);
  return FormatString(u"%02d%02d%02d%02d%02d%02d.BMP", now.Year % kYearsInCentury, now.Month,
                      now.Day, now.Hour, now.Minute, now.Second);
}

void SaveImage(const FileSystemList& file_systems, const std::u16string& path, ByteSpan image) {
  auto file = file_systems.OpenVolumeFile(path, kCreateFileMode);
  if (!file) return ShowMessage(str::CaptureFailed, str::CannotCreateFile);
  if (Failed(WriteWholeFile(**file, image))) {
    // Half a picture is of no use. Deleting also closes the file.
    EFI_FILE_PROTOCOL* const partial = file->release();
    partial->Delete(partial);
    return ShowMessage(str::CaptureFailed, str::UsbDriveFull);
  }
  file->reset();
  ShowMessage(str::CaptureDone, FormatString(GetLocalizedString(str::ImageSavedIn), path));
}

}  // namespace

void TakeScreenshot() {
  bool& in_progress = Instance<Capture>().in_progress;
  if (in_progress) return;
  const ScopedValue capturing{in_progress, true};

  const FileSystemList file_systems = ScanFileSystems();
  if (file_systems.usb_volumes.empty()) {
    return ShowMessage(str::CaptureFailed, str::CaptureNeedsDrive);
  }
  const Result<PoolBuffer> image = EncodeScreen();
  if (!image) return ShowMessage(str::CaptureFailed, str::UsbDriveFull);

  std::vector<std::u16string> names;
  for (const Volume& volume : file_systems.usb_volumes) names.push_back(volume.display_name);
  if (const std::optional<size_t> choice = ChooseFromList(str::SelectUsbDrive, names)) {
    SaveImage(file_systems, file_systems.usb_volumes[*choice].path + FileNameForNow(),
              image->Span());
  }
}

// The picture is of the page as it is, and the page stays so: an open edit too.
void RegisterScreenshot() { RegisterFunctionKey(SCAN_F12, TakeScreenshot, {.keeps_page = true}); }

}  // namespace setup

#include "update/net/http/usb_copy.h"

#include <algorithm>

#include "platform/uefi/device_path.h"
#include "platform/uefi/file_handle.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/simple_file_system.h"
#include "update/net/base/trace.h"

namespace net {
namespace {

bool IsOnUsbDrive(EFI_HANDLE volume) {
  constexpr NodeKind kStart[] = {NodeKind::kAcpi, NodeKind::kPci, NodeKind::kUsb};
  const auto path = DevicePath::OfHandle(volume);
  if (!path) return false;
  const auto nodes = path->Nodes();
  return nodes.size() >= std::size(kStart) &&
         std::equal(std::begin(kStart), std::end(kStart), nodes.begin(),
                    [](NodeKind kind, const DevicePathNode& node) { return node.kind == kind; });
}

EFI_STATUS WriteToRoot(EFI_HANDLE volume, std::u16string_view name, ByteSpan data) {
  const auto file = OpenFile(volume, name, kCreateFileMode);
  return file ? WriteWholeFile(**file, data) : file.Status();
}

}  // namespace

std::u16string_view PlainFileName(std::u16string_view path) {
  const std::u16string_view name = path.substr(path.find_last_of(u"\\/:") + 1);
  const bool usable = name.size() <= kLongestCopyName &&
                      name.find_first_not_of(u". ") != name.npos &&
                      name.find_first_of(u"\"*<>?|") == name.npos &&
                      std::all_of(name.begin(), name.end(), [](char16_t c) { return c >= u' '; });
  return usable ? name : u"";
}

EFI_STATUS CopyFileToUSB(std::u16string_view path, ByteSpan data) {
  const std::u16string_view name = PlainFileName(path);
  if (name.empty()) return EFI_INVALID_PARAMETER;

  EFI_STATUS status = EFI_NOT_FOUND;
  for (const EFI_HANDLE volume : LocateHandles<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>()) {
    if (IsOnUsbDrive(volume))
      status = TraceFailure(WriteToRoot(volume, name, data), "CopyFileToUSB = %r\n");
  }
  return status;
}

}  // namespace net

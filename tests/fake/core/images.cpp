#include "tests/fake/core/images.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/base/byte_writer.h"
#include "tests/fake/core/image_sources.h"
#include "tests/fake/core/token.h"
#include "tests/fake/machine.h"

namespace fake {

void Images::PowerOn() {
  images_.clear();
  started_.clear();
  running_ = nullptr;
  EFI_BOOT_SERVICES& services = machine().boot_services();
  Bind<&Images::LoadImage>(services.LoadImage);
  Bind<&Images::StartImage>(services.StartImage);
  Bind<&Images::Exit>(services.Exit);
  Bind<&Images::UnloadImage>(services.UnloadImage);
}

Bytes Images::Add(Program program) {
  const Bytes marker =
      ByteWriter{}.TerminatedAscii("MZ host program " + std::to_string(by_marker_.size())).Take();
  AddForMarker(marker, std::move(program));
  return marker;
}

void Images::AddForMarker(ByteSpan marker, Program program) {
  by_marker_.emplace_back(ToVector(marker), std::move(program));
}

void Images::AddForFirmwareFile(const EFI_GUID& file, Program program) {
  by_firmware_file_.insert_or_assign(file, std::move(program));
}

EFI_HANDLE Images::AddRunning(EFI_HANDLE device, const DevicePath& file) {
  const EFI_HANDLE handle = NewToken();
  Image& image = images_[handle];
  image.file_path = file;
  image.started = true;
  image.protocol = {.Revision = 0x1000,
                    .SystemTable = &machine().system_table(),
                    .DeviceHandle = device,
                    .FilePath = const_cast<EFI_DEVICE_PATH_PROTOCOL*>(image.file_path.Get()),
                    .ImageCodeType = EfiBootServicesCode,
                    .ImageDataType = EfiBootServicesData};
  return machine().handles().Install(&image.protocol, handle);
}

EFI_STATUS Images::LoadImage(bool boot_policy, EFI_HANDLE parent,
                             const EFI_DEVICE_PATH_PROTOCOL* path, const void* source,
                             size_t source_size, EFI_HANDLE* handle) {
  machine().events().RequireTpl(TPL_CALLBACK, "LoadImage");
  if (!handle || !images_.contains(parent)) return EFI_INVALID_PARAMETER;
  if (!path && !source) return EFI_NOT_FOUND;
  RETURN_IF_FAILED(load_fault_.Next());

  const DevicePath whole_path = DevicePath::Copy(path).value_or(DevicePath{});
  ImageSource origin{.file = whole_path,
                     .bytes = ToVector(BytesAt(source, source ? source_size : 0))};
  if (!source) RETURN_IF_FAILED(ReadImageSource(whole_path, boot_policy, origin));
  const Program* program = Recognise(origin.bytes, whole_path);
  if (!program) return EFI_UNSUPPORTED;

  *handle = AddRunning(origin.device, origin.file);
  Image& image = images_.at(*handle);
  image.program = *program;
  image.whole_path = whole_path;
  image.bytes = std::move(origin.bytes);
  image.started = false;
  image.protocol.ParentHandle = parent;
  image.protocol.ImageBase = image.bytes.data();
  image.protocol.ImageSize = image.bytes.size();
  if (!program->is_driver) {
    image.protocol.ImageCodeType = EfiLoaderCode;
    image.protocol.ImageDataType = EfiLoaderData;
  }
  return EFI_SUCCESS;
}

EFI_STATUS Images::StartImage(EFI_HANDLE handle, size_t* exit_data_size, char16_t** exit_data) {
  machine().events().RequireTpl(TPL_CALLBACK, "StartImage");
  if (!images_.contains(handle) || images_.at(handle).started) return EFI_INVALID_PARAMETER;
  Image& image = images_.at(handle);
  image.started = true;
  started_.push_back({image.whole_path, ToVector(BytesAt(image.protocol.LoadOptions,
                                                         image.protocol.LoadOptionsSize))});

  const EFI_HANDLE caller = std::exchange(running_, handle);
  if (setjmp(image.exit_point) == 0) image.status = image.program.entry(handle);
  running_ = caller;

  if (exit_data_size && exit_data) {
    *exit_data_size = image.exit_data_size;
    *exit_data = image.exit_data;
  }
  const EFI_STATUS status = image.status;
  if (Failed(status) || !image.program.is_driver) Remove(handle);
  return status;
}

EFI_STATUS Images::Exit(EFI_HANDLE handle, EFI_STATUS status, size_t data_size, char16_t* data) {
  if (!images_.contains(handle)) return EFI_INVALID_PARAMETER;
  Image& image = images_.at(handle);
  if (!image.started) return UnloadImage(handle);
  if (handle != running_) return EFI_INVALID_PARAMETER;
  image.status = status;
  image.exit_data_size = data_size;
  image.exit_data = data;
  std::longjmp(image.exit_point, 1);
}

EFI_STATUS Images::UnloadImage(EFI_HANDLE handle) {
  machine().events().RequireTpl(TPL_CALLBACK, "UnloadImage");
  if (!images_.contains(handle)) return EFI_INVALID_PARAMETER;
  if (const Image& image = images_.at(handle); image.started) {
    if (!image.protocol.Unload) return EFI_UNSUPPORTED;
    RETURN_IF_FAILED(image.protocol.Unload(handle));
  }
  Remove(handle);
  return EFI_SUCCESS;
}

const Program* Images::Recognise(ByteSpan bytes, const DevicePath& path) const {
  if (const auto node = path.Find(NodeKind::kFirmwareFile)) {
    const auto found = by_firmware_file_.find(FromBytes<EFI_GUID>(node->payload));
    if (found != by_firmware_file_.end()) return &found->second;
  }
  for (const auto& [marker, program] : by_marker_) {
    if (!std::ranges::search(bytes, marker).empty()) return &program;
  }
  return nullptr;
}

void Images::Remove(EFI_HANDLE handle) {
  machine().handles().Remove(handle, EFI_LOADED_IMAGE_PROTOCOL::kGuid);
  images_.erase(handle);
}

}  // namespace fake

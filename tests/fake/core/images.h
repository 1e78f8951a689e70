// The image services. Nothing is ever executed from an image's bytes: they only tell which function
// of the test program stands for the image.
#pragma once

#include <csetjmp>
#include <functional>
#include <map>
#include <vector>

#include "platform/uefi/device_path.h"
#include "platform/uefi/protocols/loaded_image.h"
#include "platform/uefi/tables.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"
#include "tests/fake/core/fault.h"

namespace fake {

struct Program {
  std::function<EFI_STATUS(EFI_HANDLE image)> entry;
  // A driver stays loaded after its entry has succeeded.
  bool is_driver = false;
};

class Images : public Device, public Service<Images> {
 public:
  using Device::Device;
  void PowerOn() override;

  // Gives bytes that load as `program`: put them in a file, a PE32 section or a buffer.
  Bytes Add(Program program);
  // Whatever contains these bytes loads as `program`.
  void AddForMarker(ByteSpan marker, Program program);
  // The PE32 section of this firmware file loads as `program`, whatever it holds.
  void AddForFirmwareFile(const EFI_GUID& file, Program program);

  // A handle for an image that is already running, loaded from `file` on `device`.
  EFI_HANDLE AddRunning(EFI_HANDLE device, const DevicePath& file);

  struct Start {
    DevicePath path;
    Bytes load_options;
  };
  // What has been started since power-on.
  const std::vector<Start>& started() const { return started_; }
  size_t live_images() const { return images_.size(); }
  Fault& load_fault() { return load_fault_; }

  EFI_STATUS LoadImage(bool boot_policy, EFI_HANDLE parent, const EFI_DEVICE_PATH_PROTOCOL* path,
                       const void* source, size_t source_size, EFI_HANDLE* handle);
  EFI_STATUS StartImage(EFI_HANDLE handle, size_t* exit_data_size, char16_t** exit_data);

 private:
  struct Image {
    EFI_LOADED_IMAGE_PROTOCOL protocol{};
    Program program;
    DevicePath whole_path;
    DevicePath file_path;
    Bytes bytes;
    bool started = false;
    EFI_STATUS status = EFI_SUCCESS;
    size_t exit_data_size = 0;
    char16_t* exit_data = nullptr;
    std::jmp_buf exit_point{};
  };

  EFI_STATUS Exit(EFI_HANDLE handle, EFI_STATUS status, size_t data_size, char16_t* data);
  EFI_STATUS UnloadImage(EFI_HANDLE handle);

  const Program* Recognise(ByteSpan bytes, const DevicePath& path) const;
  void Remove(EFI_HANDLE handle);

  std::vector<std::pair<Bytes, Program>> by_marker_;
  std::map<EFI_GUID, Program> by_firmware_file_;
  std::map<EFI_HANDLE, Image> images_;
  EFI_HANDLE running_ = nullptr;
  std::vector<Start> started_;
  Fault load_fault_;
};

}  // namespace fake

// A solid-state drive that secure erase offers, whatever its bus.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace setup {

enum class DriveStatus : uint8_t { kReady, kNotSupported, kFrozen, kLocked };

enum class EraseResult : uint8_t {
  kSuccess = 0,
  kFrozen = 1,
  kPasswordNotSet = 2,
  kIdentifyFailed = 4,
  kEraseFailed = 5,
  kPrepareFailed = 6,
  kNotSupported = 7,  // Also when the drive itself refuses.
};

class ERASE_DRIVE {
 public:
  virtual ~ERASE_DRIVE() = default;

  // Destroys all data on the drive, and returns when that is done.
  virtual EraseResult Erase() = 0;

  std::u16string port_label;
  std::u16string model;
  DriveStatus status = DriveStatus::kNotSupported;
  uint64_t capacity = 0;  // In bytes.
};

using EraseDriveList = std::vector<std::unique_ptr<ERASE_DRIVE>>;

}  // namespace setup

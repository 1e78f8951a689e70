// An injectable failure of one kind of operation.
#pragma once

#include <cstddef>
#include <limits>

#include "platform/uefi/types.h"

namespace fake {

class Fault {
 public:
  // Fails only the n-th operation from now; 1 is the next.
  void FailNth(size_t n, EFI_STATUS status = EFI_DEVICE_ERROR) { Arm(n, n, status); }
  // Fails the n-th operation from now and all later ones.
  void FailFrom(size_t n, EFI_STATUS status = EFI_DEVICE_ERROR) { Arm(n, kNever, status); }
  void FailAlways(EFI_STATUS status = EFI_DEVICE_ERROR) { FailFrom(1, status); }
  void Clear() { Arm(kNever, kNever, EFI_SUCCESS); }

  // Whether an operation has been made to fail since the last of the calls above.
  bool struck() const { return count_ >= first_; }

  // Counts one operation and gives its outcome.
  EFI_STATUS Next() {
    ++count_;
    return count_ >= first_ && count_ <= last_ ? status_ : EFI_SUCCESS;
  }

 private:
  static constexpr size_t kNever = std::numeric_limits<size_t>::max();

  void Arm(size_t first, size_t last, EFI_STATUS status) {
    count_ = 0;
    first_ = first;
    last_ = last;
    status_ = status;
  }

  size_t count_ = 0;
  size_t first_ = kNever;
  size_t last_ = kNever;
  EFI_STATUS status_ = EFI_SUCCESS;
};

}  // namespace fake

// For work that goes on after a failure, and reports the first one at the end.
#pragma once

#include "platform/base/status.h"

class FirstError {
 public:
  void Note(EFI_STATUS status) {
    if (Succeeded(status_) && Failed(status)) status_ = status;
  }
  EFI_STATUS Status() const { return status_; }

 private:
  EFI_STATUS status_ = EFI_SUCCESS;
};

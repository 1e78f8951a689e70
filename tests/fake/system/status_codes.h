// Records what is reported through the status-code protocol.
#pragma once

#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/uefi/protocols/status_code.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"

namespace fake {

class StatusCodes : public Device, public Service<StatusCodes> {
 public:
  struct Report {
    uint32_t type;
    uint32_t value;
    Bytes data;  // What followed the data's header.
  };

  using Device::Device;
  void PowerOn() override;

  const std::vector<Report>& reports() const { return reports_; }
  // The texts of all debug codes, one after the other.
  const std::string& debug_text() const { return debug_text_; }
  bool Reported(uint32_t type, uint32_t value) const;

 private:
  EFI_STATUS ReportStatusCode(uint32_t type, uint32_t value, uint32_t instance,
                              const EFI_GUID* caller, const EFI_STATUS_CODE_DATA* data);

  EFI_STATUS_CODE_PROTOCOL protocol_{};
  std::vector<Report> reports_;
  std::string debug_text_;
};

}  // namespace fake

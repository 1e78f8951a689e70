#include "tests/fake/system/status_codes.h"

#include <algorithm>

#include "tests/fake/machine.h"

namespace fake {

void StatusCodes::PowerOn() {
  reports_.clear();
  debug_text_.clear();
  Bind<&StatusCodes::ReportStatusCode>(protocol_.ReportStatusCode);
  machine().handles().Install(&protocol_);
}

bool StatusCodes::Reported(uint32_t type, uint32_t value) const {
  return std::ranges::any_of(
      reports_, [&](const Report& report) { return report.type == type && report.value == value; });
}

EFI_STATUS StatusCodes::ReportStatusCode(uint32_t type, uint32_t value, uint32_t, const EFI_GUID*,
                                         const EFI_STATUS_CODE_DATA* data) {
  Report& report = reports_.emplace_back(Report{type, value, {}});
  if (data) {
    report.data = ToVector(BytesAt(data, data->HeaderSize + data->Size).subspan(data->HeaderSize));
  }
  if (data && data->Type == EFI_STATUS_CODE_STRING_DATA::kType) {
    debug_text_ += reinterpret_cast<const EFI_STATUS_CODE_STRING_DATA*>(data)->String;
  }
  return EFI_SUCCESS;
}

}  // namespace fake

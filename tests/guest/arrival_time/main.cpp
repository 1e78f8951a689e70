// A boot option that only tells when it was started.

#include "benchmarks/guest_report.h"
#include "platform/runtime/image_main.h"

EFI_STATUS ImageMain(EFI_HANDLE) {
  ReportMeasurement("arrival", hardware::ReadTimeStamp());
  FinishMeasurements();
}

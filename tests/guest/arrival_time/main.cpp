// A boot option that tells when it was started, and then measures B in the same guest. The start
// spans the host's scheduling as the blends do together, so the mean of them is taken: the host's
// load then weighs on both alike.

#include "benchmarks/blend_unit.h"
#include "benchmarks/guest_report.h"
#include "platform/runtime/image_main.h"

EFI_STATUS ImageMain(EFI_HANDLE) {
  ReportMeasurement("arrival", hardware::ReadTimeStamp());
  ReportMeasurement("blend", benchmark::MeasureBlends().mean);
  FinishMeasurements();
}

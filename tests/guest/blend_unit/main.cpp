// Measures B, the unit of the speed figures, on the stock firmware alone.

#include "benchmarks/blend_unit.h"
#include "benchmarks/guest_report.h"
#include "platform/runtime/image_main.h"

EFI_STATUS ImageMain(EFI_HANDLE) {
  ReportMeasurement("blend", benchmark::MeasureBlends().fastest);
  FinishMeasurements();
}

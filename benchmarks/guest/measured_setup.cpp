// The setup driver with a stopwatch around its entry and a meter on the pool. It takes the real
// driver's place in the volume. The meter slows every allocation, so a run uses one or the other.

#include <algorithm>
#include <unordered_map>

#include "benchmarks/blend_unit.h"
#include "benchmarks/guest_report.h"
#include "driver/driver.h"
#include "engine/front_end.h"
#include "forms/model/setup_model.h"
#include "gui/setup/advanced/form_navigation.h"
#include "gui/setup/session/entry_steps.h"
#include "gui/setup/session/graphical_setup.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/compositor.h"
#include "platform/base/instance.h"
#include "platform/base/scope_exit.h"
#include "platform/hardware/hardware.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/event.h"
#include "platform/uefi/tables.h"
#include "platform/variables/setup_variable.h"

namespace {

// Any value but 0 selects the pool meter. A missing variable reads as 0 and selects the stopwatch.
constexpr VariableId kMeterPoolVariable{u"MeterPool", kSetupGuid};

// Keeps the running total of pool bytes and its peak. `services` is a copy of the table from when
// the meter is made, so it still reaches the original functions once the hooks are in.
struct PoolMeter {
  EFI_BOOT_SERVICES services = BootServices();
  // The size asked for with each block, since FreePool gets only the address.
  std::unordered_map<void*, size_t> sizes;
  size_t in_use = 0;
  size_t peak = 0;
  bool is_booking = false;  // The meter's own memory does not count.
};

EFI_STATUS EFIAPI MeteredAllocatePool(EFI_MEMORY_TYPE type, size_t size, void** block) {
  PoolMeter& meter = Instance<PoolMeter>();
  const EFI_STATUS status = meter.services.AllocatePool(type, size, block);
  // Pool calls are allowed up to TPL_NOTIFY, so raising to it keeps event handlers from coming in
  // while the map and the totals change.
  const RaisedTpl undisturbed{TPL_NOTIFY};
  if (Failed(status) || meter.is_booking) return status;
  // A new map entry takes pool memory itself and comes back through this hook, where the flag
  // turns it away before it reaches the map again.
  const ScopedValue booking{meter.is_booking, true};
  // A new address starts at 0, so 100 bytes add 100. If it is still booked with 60, only the
  // difference of 40 is added.
  meter.in_use += size - std::exchange(meter.sizes[*block], size);
  meter.peak = std::max(meter.peak, meter.in_use);
  return status;
}

EFI_STATUS EFIAPI MeteredFreePool(void* block) {
  PoolMeter& meter = Instance<PoolMeter>();
  const RaisedTpl undisturbed{TPL_NOTIFY};
  if (!meter.is_booking) {
    const ScopedValue booking{meter.is_booking, true};
    // A block from before the meter started has no entry and changes nothing.
    if (const auto entry = meter.sizes.extract(block)) meter.in_use -= entry.mapped();
  }
  return meter.services.FreePool(block);
}

// The meter has to exist before the table changes: a copy made afterwards would hold the hooks,
// and each would call itself without end.
void StartPoolMeter() {
  Instance<PoolMeter>();
  BootServices().AllocatePool = MeteredAllocatePool;
  BootServices().FreePool = MeteredFreePool;
}

void VisitEveryPage() {
  toolkit::CApplication& application = toolkit::CApplication::GetInstance();
  size_t visited = 0;
  for (size_t page = 0; page < forms::PageList().size(); ++page) {
    visited += setup::OpenFormPage(page);
    application.RunOneTurn();
  }
  ReportMeasurement("pages", visited);
  ReportMeasurement("peak-pool", Instance<PoolMeter>().peak);
  FinishMeasurements();
}

struct TimedFrontEnd final : engine::FrontEnd {
  EFI_STATUS EnterGraphicalSetup() override {
    start = hardware::ReadTimeStamp();
    return setup::EnterGraphicalSetup();
  }

  uint64_t start = 0;
};

// Draws the frame itself, so the figure runs from the call of EnterGraphicalSetup to the end of
// RenderFrame.
void TimeFirstFrame() {
  toolkit::CCompositor::GetInstance().RenderFrame();
  ReportMeasurement("entry", hardware::ReadTimeStamp() - Instance<TimedFrontEnd>().start);
  // The unit right after, in the same guest, so that the host's load weighs on both alike.
  ReportMeasurement("blend", benchmark::MeasureBlends().mean);
  FinishMeasurements();
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE image) {
  const bool meters_pool = ReadVariable<uint8_t>(kMeterPoolVariable).ValueOr(0) != 0;
  // Before driver::Main, so that the peak includes the driver's own start.
  if (meters_pool) StartPoolMeter();
  RETURN_IF_FAILED(driver::Main(image));
  engine::ConnectFrontEnd(&Instance<TimedFrontEnd>());
  setup::RegisterEntryStep(setup::EntryStage::kRequests,
                           meters_pool ? VisitEveryPage : TimeFirstFrame);
  return EFI_SUCCESS;
}

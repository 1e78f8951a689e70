#include "tests/fake/machine.h"

#include <algorithm>

#include "platform/base/instance.h"
#include "tests/fake/core/violation.h"
#include "tests/fake/hii/config_routing.h"
#include "tests/fake/hii/strings.h"
#include "tests/fake/system/collation.h"
#include "tests/fake/system/path_to_text.h"

namespace fake {
namespace {

// How often RunUntil looks at its condition.
constexpr Duration kSlice = 5ms;
constexpr Duration kInputPatience = 5s;

template <typename Table>
constexpr EFI_TABLE_HEADER HeaderOf() {
  constexpr uint32_t kRevision = 2 << 16 | 70;
  return {.Revision = kRevision, .HeaderSize = sizeof(Table)};
}

}  // namespace

Machine::Machine(MachineOptions options) : options_{std::move(options)} {
  Make<StringService>();
  Make<ConfigRouting>();
  Make<Collation>();
  Make<PathToTextService>();
  PowerOn();
}

Machine::~Machine() { PowerOff(); }

void Machine::PowerCycle() {
  PowerOff();
  PowerOn();
}

void Machine::PowerOn() {
  boot_services_ = {.Hdr = HeaderOf<EFI_BOOT_SERVICES>()};
  runtime_services_ = {.Hdr = HeaderOf<EFI_RUNTIME_SERVICES>()};
  system_table_ = {.Hdr = HeaderOf<EFI_SYSTEM_TABLE>(),
                   .FirmwareVendor = u"Fake firmware",
                   .RuntimeServices = &runtime_services_,
                   .BootServices = &boot_services_};
  AttachFirmware(&system_table_);
  for (const auto& device : devices_) device->PowerOn();
  image_ = images_.AddRunning(firmware_.main().handle(),
                              DevicePath{}.Append(NodeKind::kFirmwareFile, BytesOf(kImageFile)));
  SetDriverImage(image_);
}

void Machine::PowerOff() {
  // The destructors run while the abandoned stacks still exist, since instances may point into
  // them, but at the lowest level and without being interrupted.
  clock_.CancelAlarms();
  events_.StopNotifying();
  DestroyInstances();
  processor_.Restart();
  clock_.CancelAlarms();
  reset_.reset();
}

void Machine::Start(std::function<void()> program) {
  processor_.Push(std::move(program));
  processor_.RunUntil(now() + kReactionTime);
}

void Machine::CallOrFail(std::function<void()> program, Duration limit) {
  if (processor_.stopped()) return ReportViolation("a call on a machine that has reset or halted");
  const size_t depth = processor_.depth();
  processor_.Push(std::move(program));
  processor_.RunUntil(now() + limit);
  if (processor_.depth() > depth && !processor_.stopped()) {
    ReportViolation("the function given to Machine::Call did not return in time");
  }
}

void Machine::RunFor(Duration duration) {
  const Duration deadline = now() + duration;
  while (now() < deadline && !processor_.stopped()) {
    // Idling is a program too, because a timer's notification may wait or reset.
    if (!running()) processor_.Push([this, deadline] { clock_.Advance(deadline - now()); });
    processor_.RunUntil(deadline);
  }
}

bool Machine::RunUntil(const std::function<bool()>& condition, Duration limit) {
  const Duration deadline = now() + limit;
  while (!condition()) {
    if (now() >= deadline || processor_.stopped()) return false;
    RunFor(std::min(kSlice, deadline - now()));
  }
  return true;
}

bool Machine::RunToEnd(Duration limit) {
  const Duration deadline = now() + limit;
  while (running() && now() < deadline) processor_.RunUntil(deadline);
  return !running();
}

void Machine::Press(Key key) {
  keyboard_.Strike(key);
  AwaitReaction([this] { return keyboard_.waiting_keys() == 0; });
}

void Machine::Press(std::initializer_list<Key> keys) {
  for (const Key& key : keys) Press(key);
}

void Machine::Type(std::u16string_view text) {
  for (const char16_t character : text) Press(character);
}

void Machine::MovePointer(int32_t x, int32_t y) {
  pointer_.MoveTo(x, y);
  AwaitPointerReaction();
}

void Machine::PressButton(PointerStateCode button) {
  pointer_.SetCode(button);
  AwaitPointerReaction();
}

void Machine::ReleaseButton() { PressButton(PointerStateCode::kNeutral); }

void Machine::Click(int32_t x, int32_t y, PointerStateCode button) {
  MovePointer(x, y);
  PressButton(button);
  ReleaseButton();
}

void Machine::TurnWheel(int notches) {
  for (int i = 0; i < std::abs(notches); ++i) {
    pointer_.SetCode(notches > 0 ? PointerStateCode::kWheelDown : PointerStateCode::kWheelUp);
    ReleaseButton();
  }
}

void Machine::AwaitReaction(const std::function<bool()>& taken) {
  if (RunUntil(taken, kInputPatience)) RunFor(kReactionTime);
}

void Machine::AwaitPointerReaction() {
  AwaitReaction([this] { return pointer_.waiting_changes() == 0; });
}

bool Machine::Offers(const EFI_GUID& protocol) const {
  return std::ranges::count(options_.without, protocol) == 0;
}

void Machine::RequestReset(const Reset& reset) {
  if (!reset_) reset_ = reset;
  processor_.Stop();
}

}  // namespace fake

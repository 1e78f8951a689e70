#include "platform/hardware/reset.h"

#include "platform/hardware/hardware.h"
#include "platform/uefi/event.h"

namespace hardware {
namespace {

constexpr uint16_t kResetControlPort = 0xCF9;
constexpr uint8_t kPowerCycleArmed = 0x08;
constexpr uint8_t kResetWithPowerCycle = 0x0E;
constexpr size_t kWaitStepMs = 100;

}  // namespace

bool IsPowerCycleArmed() { return (ReadPort(kResetControlPort) & kPowerCycleArmed) != 0; }

void ResetWithPowerCycle() {
  WritePort(kResetControlPort, kResetWithPowerCycle);
  for (;;) StallMs(kWaitStepMs);
}

}  // namespace hardware

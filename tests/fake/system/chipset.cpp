#include "tests/fake/system/chipset.h"

#include "platform/hardware/direct.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

constexpr Duration kAccessTime = 1us;

constexpr uint16_t kKeyboardStatusPort = 0x64;
constexpr uint16_t kLowerCmosPort = 0x70;
constexpr uint16_t kUpperCmosPort = 0x72;
constexpr uint16_t kResetControlPort = 0xCF9;
constexpr uint8_t kResetNow = 0x04;
constexpr uint8_t kFullReset = 0x08;

uint64_t MaskOf(size_t width) { return ~uint64_t{0} >> (sizeof(uint64_t) - width) * 8; }

}  // namespace

Chipset::Chipset(Machine& machine) : Device{machine} {
  Set(HardwareSpace::kPort, kKeyboardStatusPort, 0);
  Set(HardwareSpace::kPort, kResetControlPort, 0);
  AddCmosBank(kLowerCmosPort, 0x7F);
  AddCmosBank(kUpperCmosPort, 0xFF);
  OnWrite(HardwareSpace::kPort, kResetControlPort, [this, &machine](uint64_t value) {
    if (!(value & kResetNow)) return;
    Set(HardwareSpace::kPort, kResetControlPort, 0);
    machine.RequestReset(
        {value & kFullReset ? EfiResetCold : EfiResetWarm, static_cast<uint8_t>(value)});
  });
}

void Chipset::Set(HardwareSpace space, uint64_t address, uint64_t value, size_t width) {
  if (space != HardwareSpace::kMemory) {
    registers_[{space, address}] = value;
    return;
  }
  for (const uint8_t byte : BytesOf(value).first(width)) memory_[address++] = byte;
}

uint64_t Chipset::Get(HardwareSpace space, uint64_t address, size_t width) const {
  uint64_t value = space == HardwareSpace::kMsr ? 0 : MaskOf(width);
  if (const auto found = registers_.find({space, address}); found != registers_.end()) {
    return found->second;
  }
  if (space != HardwareSpace::kMemory) return value;
  for (uint8_t& byte : MutableBytesOf(value).first(width)) {
    if (const auto found = memory_.find(address++); found != memory_.end()) byte = found->second;
  }
  return value;
}

void Chipset::OnRead(HardwareSpace space, uint64_t address, std::function<uint64_t()> read) {
  readers_[{space, address}] = std::move(read);
}

void Chipset::OnWrite(HardwareSpace space, uint64_t address, std::function<void(uint64_t)> write) {
  writers_[{space, address}] = std::move(write);
}

std::vector<uint64_t> Chipset::WritesTo(HardwareSpace space, uint64_t address) const {
  std::vector<uint64_t> values;
  for (const Access& write : writes_) {
    if (write.space == space && write.address == address) values.push_back(write.value);
  }
  return values;
}

uint64_t Chipset::Read(HardwareSpace space, uint64_t address, size_t width) {
  machine().clock().Advance(kAccessTime);
  const auto reader = readers_.find({space, address});
  return (reader != readers_.end() ? reader->second() : Get(space, address, width)) & MaskOf(width);
}

void Chipset::Write(HardwareSpace space, uint64_t address, size_t width, uint64_t value) {
  writes_.push_back({space, address, value});
  Set(space, address, value, width);
  if (const auto writer = writers_.find({space, address}); writer != writers_.end()) {
    writer->second(value);
  }
}

CpuidResult Chipset::Cpuid(uint32_t leaf) const {
  const auto found = cpuid_.find(leaf);
  return found != cpuid_.end() ? found->second : CpuidResult{};
}

uint64_t Chipset::ReadTimeStamp() {
  machine().clock().Advance(kAccessTime);
  return machine().now().count();
}

void Chipset::AddCmosBank(uint16_t index_port, uint8_t index_mask) {
  const auto selected = [=, this]() -> uint8_t& {
    return cmos_[Get(HardwareSpace::kPort, index_port) & index_mask];
  };
  OnRead(HardwareSpace::kPort, index_port + 1, selected);
  OnWrite(HardwareSpace::kPort, index_port + 1,
          [selected](uint64_t value) { selected() = static_cast<uint8_t>(value); });
}

}  // namespace fake

namespace hardware::direct {

uint64_t Read(HardwareSpace space, uint64_t address, size_t width) {
  return fake::Chipset::Current().Read(space, address, width);
}

void Write(HardwareSpace space, uint64_t address, size_t width, uint64_t value) {
  fake::Chipset::Current().Write(space, address, width, value);
}

CpuidResult Cpuid(uint32_t leaf, uint32_t) { return fake::Chipset::Current().Cpuid(leaf); }

uint64_t ReadTimeStamp() { return fake::Chipset::Current().ReadTimeStamp(); }

}  // namespace hardware::direct

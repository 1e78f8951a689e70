// The chips behind hardware::direct: ports, memory-mapped registers, processor registers, CPUID and
// the time stamp, which counts nanoseconds of virtual time.
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/protocols/hardware_access.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"

namespace fake {

// A register reads as what was last written to it. Until then, ports and memory read as all ones,
// as an empty bus does, and processor registers as zero. The CMOS behind ports 0x70 to 0x73 and the
// reset control port 0xCF9 work. All registers keep their values over a power cycle.
class Chipset : public Device, public Service<Chipset> {
 public:
  struct Access {
    HardwareSpace space;
    uint64_t address;
    uint64_t value;
  };

  explicit Chipset(Machine& machine);
  void PowerOn() override { writes_.clear(); }
  using Service::Current;

  // The test's own access, which is not logged. Memory can be read back in any width.
  void Set(HardwareSpace space, uint64_t address, uint64_t value, size_t width = sizeof(uint32_t));
  uint64_t Get(HardwareSpace space, uint64_t address, size_t width = sizeof(uint32_t)) const;
  void SetCpuid(uint32_t leaf, const CpuidResult& result) { cpuid_[leaf] = result; }
  uint8_t& cmos(uint8_t index) { return cmos_[index]; }

  // Give a register behaviour of its own.
  void OnRead(HardwareSpace space, uint64_t address, std::function<uint64_t()> read);
  void OnWrite(HardwareSpace space, uint64_t address, std::function<void(uint64_t)> write);

  // The writes since power-on.
  const std::vector<Access>& writes() const { return writes_; }
  std::vector<uint64_t> WritesTo(HardwareSpace space, uint64_t address) const;

  uint64_t Read(HardwareSpace space, uint64_t address, size_t width);
  void Write(HardwareSpace space, uint64_t address, size_t width, uint64_t value);
  CpuidResult Cpuid(uint32_t leaf) const;
  uint64_t ReadTimeStamp();

 private:
  using Register = std::pair<HardwareSpace, uint64_t>;

  void AddCmosBank(uint16_t index_port, uint8_t index_mask);

  std::map<Register, uint64_t> registers_;
  std::map<uint64_t, uint8_t> memory_;
  std::map<Register, std::function<uint64_t()>> readers_;
  std::map<Register, std::function<void(uint64_t)>> writers_;
  std::map<uint32_t, CpuidResult> cpuid_;
  uint8_t cmos_[256] = {};
  std::vector<Access> writes_;
};

}  // namespace fake

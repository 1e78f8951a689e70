// A part of the fake machine.
#pragma once

namespace fake {

class Machine;

// A device outlives power cycles, and so do the settings that a test gave it. Its constructor
// takes the machine first and must not call the firmware's services.
class Device {
 public:
  explicit Device(Machine& machine) : machine_{machine} {}
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  virtual ~Device() = default;

  // Forgets whatever a loss of power destroys, and installs the device's protocols.
  virtual void PowerOn() = 0;

 protected:
  Machine& machine() const { return machine_; }

 private:
  Machine& machine_;
};

}  // namespace fake

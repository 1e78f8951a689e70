// A whole UEFI firmware inside the test program. Making one powers it on and connects the platform
// library to it; only one exists at a time.
//
// Code that returns soon can simply be called. Code that waits for a person, or resets, is started:
//
//   fake::Machine machine;
//   machine.Start([&] { answer = AskForPassword(); });
//   machine.Type(u"secret\r");
//   ASSERT_TRUE(machine.RunToEnd());
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tests/fake/console/console_control.h"
#include "tests/fake/console/display.h"
#include "tests/fake/console/keyboard.h"
#include "tests/fake/console/pointer.h"
#include "tests/fake/console/text_console.h"
#include "tests/fake/core/clock.h"
#include "tests/fake/core/events.h"
#include "tests/fake/core/handles.h"
#include "tests/fake/core/images.h"
#include "tests/fake/core/pool.h"
#include "tests/fake/core/processor.h"
#include "tests/fake/hii/database.h"
#include "tests/fake/hii/font.h"
#include "tests/fake/hii/form_browser.h"
#include "tests/fake/storage/firmware_volumes.h"
#include "tests/fake/system/acpi_tables.h"
#include "tests/fake/system/chipset.h"
#include "tests/fake/system/real_time_clock.h"
#include "tests/fake/system/status_codes.h"
#include "tests/fake/system/system_services.h"
#include "tests/fake/system/variables.h"

namespace fake {

struct MachineOptions {
  // Protocols that are left out.
  std::vector<EFI_GUID> without;
  // The first is the one at power-on.
  std::vector<Resolution> display_modes = {{1024, 768}, {640, 480}, {800, 600}, {1920, 1080}};
};

struct Reset {
  EFI_RESET_TYPE type;
  // What was written to the reset control port; empty for ResetSystem.
  std::optional<uint8_t> port_value;
};

class Machine {
 public:
  // How long the machine is given to do something, in virtual time.
  static constexpr Duration kPatience = 60s;
  // How long it runs on after it has taken a key or a change of the pointer.
  static constexpr Duration kReactionTime = 100ms;

  explicit Machine(MachineOptions options = {});
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
  ~Machine();

  // Abandons what is running, destroys all instances and forgets everything volatile.
  void PowerCycle();

  // Plugs in a device and powers it on. It is there after a power cycle too.
  template <typename D, typename... Arguments>
  D& Add(Arguments&&... arguments) {
    D& device = Make<D>(std::forward<Arguments>(arguments)...);
    device.PowerOn();
    return device;
  }

  // Runs `program` on a stack of its own for the reaction time, or until it returns. A program
  // that was running is interrupted, and goes on when this one has returned.
  void Start(std::function<void()> program);
  // Starts `program`, runs it to its end and gives its result. The test fails if it does not
  // return in time; a reset or a halt gives a default result.
  template <typename Function>
  auto Call(Function program, Duration limit = kPatience);

  // Time passes, and timers fire, whether or not a program is running.
  void RunFor(Duration duration);
  // False when the limit is reached or the machine stops first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = kPatience);
  // Until every program has returned, or the machine has reset or halted.
  [[nodiscard]] bool RunToEnd(Duration limit = kPatience);

  // These act as a person would: they wait until the machine has taken the input, for 5 s at most,
  // and then give it the reaction time.
  void Press(Key key);
  void Press(std::initializer_list<Key> keys);
  void Type(std::u16string_view text);
  void MovePointer(int32_t x, int32_t y);
  void PressButton(PointerStateCode button = PointerStateCode::kLeftButton);
  void ReleaseButton();
  void Click(int32_t x, int32_t y, PointerStateCode button = PointerStateCode::kLeftButton);
  // Positive notches turn the wheel down.
  void TurnWheel(int notches);

  Duration now() const { return clock_.now(); }
  bool running() const { return processor_.depth() != 0 && !processor_.stopped(); }
  // The reset that has stopped the machine, until the next power cycle.
  const std::optional<Reset>& reset() const { return reset_; }
  bool halted() const { return processor_.stopped() && !reset_; }

  // An image that counts as running, for code that needs an image handle. It was loaded from the
  // file kImageFile of the main firmware volume, and it is DriverImage() until a driver starts.
  static constexpr EFI_GUID kImageFile = "5A1F0C3E-7B52-4D68-9E14-C2A7D3B86F90"_guid;
  EFI_HANDLE image() const { return image_; }

  Clock& clock() { return clock_; }
  Pool& pool() { return pool_; }
  Events& events() { return events_; }
  Handles& handles() { return handles_; }
  Images& images() { return images_; }
  SystemServices& system() { return system_; }
  Variables& variables() { return variables_; }
  RealTimeClock& real_time_clock() { return real_time_clock_; }
  Chipset& chipset() { return chipset_; }
  StatusCodes& status_codes() { return status_codes_; }
  AcpiTables& acpi_tables() { return acpi_tables_; }
  Keyboard& keyboard() { return keyboard_; }
  Pointer& pointer() { return pointer_; }
  TextConsole& console() { return console_; }
  Display& display() { return display_; }
  ConsoleControl& console_control() { return console_control_; }
  PackageDatabase& hii() { return hii_; }
  SystemFont& font() { return font_; }
  FormBrowser& form_browser() { return form_browser_; }
  FirmwareVolumes& firmware() { return firmware_; }

  // For devices.
  EFI_SYSTEM_TABLE& system_table() { return system_table_; }
  EFI_BOOT_SERVICES& boot_services() { return boot_services_; }
  EFI_RUNTIME_SERVICES& runtime_services() { return runtime_services_; }
  bool Offers(const EFI_GUID& protocol) const;
  // Both stop the processor. They return only to code that the test has called directly.
  void RequestReset(const Reset& reset);
  void Halt() { processor_.Stop(); }

 private:
  template <typename D, typename... Arguments>
  D& Make(Arguments&&... arguments) {
    devices_.push_back(std::make_unique<D>(*this, std::forward<Arguments>(arguments)...));
    return static_cast<D&>(*devices_.back());
  }

  void PowerOn();
  void PowerOff();
  void CallOrFail(std::function<void()> program, Duration limit);
  void AwaitReaction(const std::function<bool()>& taken);
  void AwaitPointerReaction();

  MachineOptions options_;
  Clock clock_;
  Processor processor_{clock_};
  std::optional<Reset> reset_;
  EFI_SYSTEM_TABLE system_table_{};
  EFI_BOOT_SERVICES boot_services_{};
  EFI_RUNTIME_SERVICES runtime_services_{};
  EFI_HANDLE image_ = nullptr;

  // They are powered on in this order.
  std::vector<std::unique_ptr<Device>> devices_;
  Pool& pool_ = Make<Pool>();
  Events& events_ = Make<Events>();
  Handles& handles_ = Make<Handles>();
  Images& images_ = Make<Images>();
  SystemServices& system_ = Make<SystemServices>();
  Variables& variables_ = Make<Variables>();
  RealTimeClock& real_time_clock_ = Make<RealTimeClock>();
  Chipset& chipset_ = Make<Chipset>();
  StatusCodes& status_codes_ = Make<StatusCodes>();
  AcpiTables& acpi_tables_ = Make<AcpiTables>();
  Keyboard& keyboard_ = Make<Keyboard>();
  Pointer& pointer_ = Make<Pointer>();
  TextConsole& console_ = Make<TextConsole>();
  Display& display_ = Make<Display>(options_.display_modes);
  ConsoleControl& console_control_ = Make<ConsoleControl>();
  PackageDatabase& hii_ = Make<PackageDatabase>();
  SystemFont& font_ = Make<SystemFont>();
  FormBrowser& form_browser_ = Make<FormBrowser>();
  FirmwareVolumes& firmware_ = Make<FirmwareVolumes>();
};

template <typename Function>
auto Machine::Call(Function program, Duration limit) {
  using Value = std::invoke_result_t<Function>;
  if constexpr (std::is_void_v<Value>) {
    CallOrFail(std::move(program), limit);
  } else {
    // Shared, because a program that overruns its limit can still return later.
    const auto result = std::make_shared<std::optional<Value>>();
    CallOrFail([result, program]() mutable { result->emplace(program()); }, limit);
    if (*result) return std::move(**result);
    if constexpr (std::is_default_constructible_v<Value>) {
      return Value{};
    } else {
      return Value{EFI_ABORTED};
    }
  }
}

}  // namespace fake

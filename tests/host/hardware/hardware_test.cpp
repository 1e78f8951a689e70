/*
 * Checks the hardware texts, fan settings and memory and graphics readouts of the setup program
 * against a modelled board. Boot starts the board and caches its values. Tests then change a
 * variable with Fit or a protocol with Replace and read the resulting texts, or look in the fan
 * chip's registers for what was programmed. Extra chips are attached before Boot.
 */
#include <gtest/gtest.h>

#include "board/chips/chip_bus.h"
#include "board/chips/fan_chip.h"
#include "board/variables.h"
#include "gui/setup/hardware/edited_value.h"
#include "gui/setup/hardware/graphics_slots.h"
#include "gui/setup/hardware/hardware_info.h"
#include "gui/setup/hardware/memory_readouts.h"
#include "gui/setup/hardware/performance_mode.h"
#include "gui/setup/hardware/summary_texts.h"
#include "gui/setup/hardware/text_colors.h"
#include "platform/protocols/board_information.h"
#include "platform/protocols/clock_info.h"
#include "platform/protocols/cpu_name.h"
#include "platform/text/color_escape.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/fan_variables.h"
#include "tests/support/board_machine.h"
#include "tests/support/printers.h"

namespace setup {
namespace {

// The board with its chip models, stopped at the POST screen with the values cached.
class Hardware : public testing::Test {
 protected:
  void Boot() {
    machine_.Boot();
    PrepareHardwareInfo();
  }
  void Fit(const VariableId& setting, uint8_t value) {
    machine_.variables().Set(setting, BytesOf(value), kStored);
  }

  template <typename Protocol>
  void Replace(const Protocol& protocol) {
    // The pointer itself is installed, not a copy, so the object must last as long as it is used,
    // and a test can change it later, as with clocks.Ratio. At least one handle must already carry
    // the protocol, or at(0) throws.
    EFI_HANDLE handle = LocateHandles<Protocol>().at(0);
    BootServices().ReinstallProtocolInterface(handle, &Protocol::kGuid,
                                              HandleProtocol<Protocol>(handle),
                                              const_cast<Protocol*>(&protocol));
  }

  static uint8_t Register(FanRegister at) {
    uint8_t value = 0;
    LocateProtocol<FAN_CHIP_PROTOCOL>()->ReadRegister(at.bank, at.index, &value);
    return value;
  }
  static FanRecord& Fan(size_t index) {
    return (*FindEditedValue<FanSettings>(kFanSettingsVariable))[index];
  }
  static bool Warns(Summary summary) { return GetSummaryText(summary)->starts_with(kWarningColor); }

  fake::BoardMachine machine_;
};

TEST_F(Hardware, SummariesFormatAndWarn) {
  Boot();
  // Ratios are in thousandths; trailing zeros go and inner ones stay.
  const std::pair<uint32_t, std::u16string> ratios[] = {
      {36250, u"36.25x"}, {40000, u"40x"}, {36050, u"36.05x"}, {36125, u"36.125x"}};
  // Stands for 99.876 MHz, which is cut to 99.87, not rounded up to 99.88.
  CLOCK_INFO_PROTOCOL clocks{.BaseClock = 9'987'600};
  Replace(clocks);
  for (const auto& [ratio, text] : ratios) {
    clocks.Ratio = ratio;
    EXPECT_EQ(GetSummaryText(Summary::kCpuRatio), text);
  }
  EXPECT_EQ(GetSummaryText(Summary::kBaseClock), u"99.87 MHz");

  Fit(board::kCpuTemperatureVariable, 84);
  EXPECT_EQ(GetSummaryText(Summary::kCpuTemperature), u"84°C");
  Fit(board::kCpuTemperatureVariable, 85);
  EXPECT_TRUE(Warns(Summary::kCpuTemperature));

  // The first chassis fan now runs at its top speed of 1600.
  Fan(1).lower_limit = 14;
  EXPECT_FALSE(Warns(Summary::kChassisFan1));
  Fan(1).lower_limit = 15;
  EXPECT_TRUE(Warns(Summary::kChassisFan1));
  EXPECT_EQ(StripAnsiEscapes(*GetSummaryText(Summary::kCpuOptionalFan)), u"N/A");
}

TEST_F(Hardware, ListsMemorySlotsAndDrives) {
  Boot();
  EXPECT_EQ(StripAnsiEscapes(GetDimmText(0)), u"DIMM_A1: N/A");
  EXPECT_EQ(StripAnsiEscapes(GetDimmText(1)), u"DIMM_A2: TAVO 16384MB 3200MHz");
  EXPECT_EQ(StripAnsiEscapes(GetStorageText(2)), u"SATA6G_3: ST1000 (1000.2GB)");
  EXPECT_EQ(StripAnsiEscapes(GetStorageText(kM2StorageSlot)), u"M.2: N/A");

  const CHIPSET_INFO_PROTOCOL no_chipset{};
  Replace(no_chipset);
  BuildStorageList();
  EXPECT_EQ(StripAnsiEscapes(GetStorageText(2)), u"SATA6G_3: N/A");
}

TEST_F(Hardware, PerformanceModeNeedsAResetAndNoticesOtherPages) {
  Boot();
  // Cleared so that the flag shows what the calls below do; choosing the current mode again is no
  // change.
  forms::Edits().reset_required = false;
  SetPerformanceMode(GetPerformanceMode());
  EXPECT_FALSE(forms::Edits().reset_required);

  SetPerformanceMode(GetPerformanceMode() == PerformanceMode::kOptimal ? PerformanceMode::kNormal
                                                                       : PerformanceMode::kOptimal);
  EXPECT_TRUE(forms::Edits().reset_required);
  SetPerformanceMode(PerformanceMode::kPowerSaving);
  DetectCustomPerformance();
  EXPECT_EQ(GetPerformanceMode(), PerformanceMode::kPowerSaving);

  auto& settings = *FindEditedValue<std::array<uint8_t, 14>>(
      {u"VARSTORE_OCMR_SETTINGS_NAME", "C05FBA7D-7A92-49E0-BCEE-233B14DCA803"_guid});
  // Checks that the byte is 1 under power saving and puts in a 0, as another page might. The
  // settings then no longer fit the mode, which the detection must notice.
  EXPECT_EQ(std::exchange(settings[13], 0), 1);
  DetectCustomPerformance();
  EXPECT_EQ(GetPerformanceMode(), PerformanceMode::kCustomized);
}

TEST_F(Hardware, ManualCurvesBecomeSlopes) {
  Boot();
  // The chip's fans count from 1, with the CPU fan first, while Fan counts from 0. So the first
  // chassis fan is 2 here and Fan(1) below.
  const FanRegisters at{2};
  struct Case {
    FanCurve points;
    // Slopes are in eighths of a duty step per degree: from 50 at 30 degrees to 100 at 50 degrees
    // is 2.5 a degree, so 20.
    uint8_t first_slope;
    // The low bits hold how much the second slope differs from the first, and 0x80 marks one that
    // is not lower. In the first case it is 5 a degree, or 40, so 20 more: 0x80 | 0x14 = 0x94.
    uint8_t change;
  };
  // In the second case one line runs from 25 to 60 degrees: 155 / 35 * 8 is 35, with no change
  // after it. In the third, 32 a degree is 256 eighths, which a byte cannot hold, so the second
  // slope stops at 127.
  const Case cases[] = {
      {{{0, 30, 50, 70, 75}, {0, 50, 100, 200, 255}}, 20, 0x94},
      {{{0, 25, 30, 60, 75}, {0, 100, 200, 255, 255}}, 35, 0x80},  // Flattens, so one line.
      {{{0, 30, 65, 70, 75}, {0, 60, 95, 255, 255}},
       8,
       0x80 | (127 - 8)},  // 32 a degree must not wrap.
  };
  for (const Case& test : cases) {
    ApplyFanSetting(Sensor::kChassisFan1, FanProfile::kManual, test.points, kPwmFan, false);
    EXPECT_EQ(Register(at.first_slope), test.first_slope);
    EXPECT_EQ(Register(at.slope_change), test.change);
    EXPECT_EQ(Register(at.start_temperature), test.points.temperature[1]);
  }

  ApplyFanSetting(Sensor::kChassisFan1, FanProfile::kManual,
                  {{0, 30, 50, 80, 80}, {0, 10, 100, 200, 255}}, kDcFan, true);
  EXPECT_EQ(Register(at.stop_temperature), 30);
  // The record holds 75 where the curve asks for 80, and a duty of 20 where it asks for 10.
  EXPECT_EQ(Fan(1).upper_temperature, 75);
  EXPECT_EQ(Fan(1).lower_duty[kDcFan], 20);
  ASSERT_TRUE(LoadFanData());
  EXPECT_TRUE(WorkingFanTable(Sensor::kChassisFan1)->fan_off);
}

TEST_F(Hardware, ProfilesReachTheFanAtOnceAndNeedTheirSettings) {
  Boot();
  FindEditedValue<FanProfiles>(kFanProfilesVariable)->standard[0][kDcFan] = {{40, 45, 70, 70, 75},
                                                                             {153, 255, 255, 255}};
  LoadFanData();
  ApplyFanSetting(Sensor::kCpuFan, FanProfile::kStandard, {}, kDcFan, false);
  // From 40 to 45 degrees the duty climbs by 102, about 163 eighths a degree, so the slope is held
  // at 127.
  EXPECT_EQ(Register(FanRegisters{1}.first_slope), 127);
  EXPECT_EQ(board::FanDuty(1, 30), 153);

  ApplyFanSetting(Sensor::kCpuFan, FanProfile::kFullSpeed, {}, kPwmFan, false);
  EXPECT_EQ(board::FanDuty(1, 30), 255);
  LoadFanData();
  EXPECT_EQ(WorkingFanTable(Sensor::kCpuFan)->profile, FanProfile::kFullSpeed);

  // Without these settings loading fails, and applying a profile must leave the fan at the full
  // speed set before.
  forms::CurrentValues()[*forms::FindVariable(u"VantaConfig", kSetupGuid)].clear();
  EXPECT_FALSE(LoadFanData());
  ApplyFanSetting(Sensor::kCpuFan, FanProfile::kSilent, {}, kPwmFan, false);
  EXPECT_EQ(board::FanDuty(1, 30), 255);
}

// Other firmware reads word 3 of each table whole, so its last two bytes must be zero.
TEST_F(Hardware, ThePublishedFanTablesHoldNoStrayBytes) {
  Boot();
  ApplyFanSetting(Sensor::kChassisFan1, FanProfile::kManual,
                  {{0, 30, 50, 70, 75}, {0, 60, 100, 200, 255}}, kDcFan, true);
  for (int load = 0; load < 2; ++load) {
    ASSERT_TRUE(LoadFanData());
    const auto* published = LocateProtocol<FAN_CURVE_PROTOCOL>();
    ASSERT_TRUE(published);
    for (const FanCurveTable& table : published->tables) {
      uint32_t word = 0;
      // Word 3 is bytes 12 to 15, and on a little-endian machine the last two are its upper half.
      std::memcpy(&word, BytesOf(table).subspan(12, 4).data(), sizeof word);
      EXPECT_EQ(word & 0xFFFF0000U, 0U) << table.sensor;
      EXPECT_LE(word, 0x0101U) << table.sensor;
    }
  }
}

TEST_F(Hardware, MemoryReadoutsFollowTheLayout) {
  constexpr uint16_t kCasLatency = 2016;
  Boot();
  EXPECT_EQ(HasDramReadout(kCasLatency), ReadoutKind::kPerChannel);
  EXPECT_EQ(GetDramReadoutText(kCasLatency, ReadoutColumn::kChannelA), u"   16");
  EXPECT_EQ(GetDramReadoutText(kCasLatency, ReadoutColumn::kChannelB), u"");
  // The layout decides which channel column is filled: the value at boot gives A, 3 gives B, and 0
  // leaves no readout for this latency.
  Fit(board::kMemoryLayoutVariable, 3);
  EXPECT_EQ(GetDramReadoutText(kCasLatency, ReadoutColumn::kChannelA), u"");
  EXPECT_EQ(GetDramReadoutText(kCasLatency, ReadoutColumn::kChannelB), u"   16");

  Fit(board::kMemoryLayoutVariable, 0);
  EXPECT_EQ(HasDramReadout(kCasLatency), std::nullopt);
  EXPECT_EQ(HasDramReadout(1951), ReadoutKind::kVoltage);
  const VOLTAGE_READ_PROTOCOL rail{[](uint64_t* millivolts) EFIAPI {
    *millivolts = 1005;
    return EFI_SUCCESS;
  }};
  EFI_HANDLE handle = LocateHandles(kMemoryVoltageRailGuid).at(0);
  // This rail is found by a GUID of its own, not by Protocol::kGuid, so Replace does not serve
  // here.
  BootServices().ReinstallProtocolInterface(handle, &kMemoryVoltageRailGuid,
                                            InterfaceOnHandle(handle, kMemoryVoltageRailGuid),
                                            const_cast<VOLTAGE_READ_PROTOCOL*>(&rail));
  EXPECT_EQ(GetDramReadoutText(1951, ReadoutColumn::kVoltage), u"1.005V");
}

// A chip whose listed registers read as given, in front of the board's own.
class FixedRegisters : public board::Chip {
 public:
  std::optional<uint64_t> Read(HardwareSpace, uint64_t address, size_t) override {
    return values.contains(address) ? std::optional{values[address]} : std::nullopt;
  }
  // Accepts a write to a listed address but drops it, so the registers keep reading as the test
  // set them.
  bool Write(HardwareSpace, uint64_t address, size_t, uint64_t) override {
    return values.contains(address);
  }

  std::map<uint64_t, uint64_t> values;
};

TEST_F(Hardware, FirstGenerationReadoutsSurviveADoneBitThatNeverComes) {
  const hardware::PciAddress controller{0, 24, 2};
  auto& chip = Instance<FixedRegisters>();
  chip.values = {{controller.AddressOf(0x2A0), 0x0123'0456},
                 {controller.AddressOf(0x94), 0},
                 {controller.AddressOf(0x98), 0},
                 {controller.AddressOf(0x9C), 7}};
  board::AttachChip(chip);
  Fit(board::kMemoryLayoutVariable, 1);
  Boot();
  EXPECT_EQ(GetDramReadoutText(2028, ReadoutColumn::kChannelB), u"  291");
  EXPECT_EQ(GetDramReadoutText(2062, ReadoutColumn::kChannelA), u"    1");
  // This readout depends on bit 31 of the register at 0x98. While the bit stays clear, the wait
  // must give up and leave the text empty; setting it makes the value appear without another Boot.
  EXPECT_EQ(GetDramReadoutText(2064, ReadoutColumn::kChannelA), u"");
  chip.values[controller.AddressOf(0x98)] = 1U << 31;
  EXPECT_EQ(GetDramReadoutText(2064, ReadoutColumn::kChannelA), u"   40");
}

TEST_F(Hardware, SecondCardInTheThirdSlotIsMisplacedAndALoopingCapabilityListEnds) {
  auto& chip = Instance<FixedRegisters>();
  const hardware::PciAddress first_bridge{0, 3, 1};
  // A capability starts with its id, followed by the offset of the next one. The one at 0x58
  // points to itself, so a walk without a limit would not end.
  chip.values = {{first_bridge.AddressOf(0x58), 1}, {first_bridge.AddressOf(0x59), 0x58}};
  board::AttachChip(chip);
  Fit(board::kGraphicsCardsVariable, 0b101);
  Boot();
  const GraphicsSlotInfo& info = BuildSlotInfo();
  ASSERT_TRUE(info.cards_present == 2 && info.slots[0] && !info.slots[1] && info.slots[2]);
  EXPECT_FALSE(info.slots[0]->misplaced);
  EXPECT_TRUE(info.slots[2]->misplaced);
  EXPECT_EQ(info.slots[2]->link_width, 4);
  EXPECT_EQ(info.slots[2]->vendor, GraphicsCard::Vendor::kNvidia);
}

}  // namespace
}  // namespace setup

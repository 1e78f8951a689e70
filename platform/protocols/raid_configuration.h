// How setup talks to the chipset's RAID driver: it calls the driver's form callback with these
// questions, and reads the answers from the driver's buffer store and strings.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/uefi/variable.h"

// The first node of the device path on which the driver's configuration access is installed.
inline constexpr EFI_GUID kRaidDriverNodeGuid = "6AFD57F7-ED36-4BAD-9B8A-BA541520EF51"_guid;
// The GUID is also that of the driver's package list.
inline constexpr VariableId kRaidConfigStore{u"RstHiiConfig",
                                             "D37BCD57-ABA1-44E6-A92C-898B158F2F59"_guid};

inline constexpr size_t kRaidPortCount = 6;
inline constexpr size_t kRaidVolumeCount = 4;

enum class RaidLevel : uint8_t { kRaid0 = 1, kRaid1 = 2, kRaid5 = 4, kRaid10 = 8 };

inline constexpr uint8_t kRaidPortSelected = 2;
inline constexpr uint8_t kRaidStripKilobytes = 64;

// The start of the store. The bitmaps have one bit for each port or volume.
struct RaidConfig {
  uint8_t other_0[35];
  RaidLevel level;
  uint8_t other_36[5];
  uint8_t joinable_ports;
  uint8_t other_42[3];
  uint8_t port_selection[kRaidPortCount];
  uint8_t other_51[17];
  uint8_t strip_kilobytes;
  uint8_t other_69[25];
  uint8_t disk_ports;
  uint8_t other_95[7];
  uint8_t member_ports;  // Of the volume last asked about.
  uint8_t other_103[3];
  uint8_t volumes;
};
static_assert(offsetof(RaidConfig, joinable_ports) == 41);
static_assert(offsetof(RaidConfig, port_selection) == 45);
static_assert(offsetof(RaidConfig, strip_kilobytes) == 68);
static_assert(offsetof(RaidConfig, disk_ports) == 94);
static_assert(offsetof(RaidConfig, member_ports) == 102);
static_assert(sizeof(RaidConfig) == 107);

enum RaidQuestion : uint16_t {
  kRaidBeginVolume = 0x8009,
  kRaidSetLevel = 0x800A,
  kRaidSetStripSize = 0x8012,
  kRaidCreateVolume = 0x8124,
  // These exist once for each volume or port; see RaidQuestionOf().
  kRaidDescribeVolume = 0x8011,
  kRaidDescribeDisk = 0x8019,
  kRaidDescribeMember = 0x8021,
  kRaidSelectPort = 0x8032,
};

constexpr uint16_t RaidQuestionOf(RaidQuestion first, size_t index) {
  return first + 0x100 * index;
}

// The strings that the driver sets when it describes a volume or a disk.
enum RaidString : uint16_t {
  kRaidVolumeName = 186,
  kRaidVolumeLevel = 189,
  kRaidVolumeSize = 194,
  kRaidVolumeStatus = 197,
  kRaidDiskModel = 275,
  kRaidDiskSerial = 278,
  kRaidDiskSize = 282,
  kRaidDiskPortType = 285,  // "SATA" or "PCIe"
};

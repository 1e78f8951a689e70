// What an ATA drive answers to IDENTIFY DEVICE.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct ATA_IDENTIFY_DATA {
  static constexpr uint16_t kPacketDevice = 1 << 15;
  static constexpr uint16_t kLba48 = 1 << 10;
  static constexpr uint16_t kSectorSizeMask = 0xD000;
  static constexpr uint16_t kLargeLogicalSectors = 0x5000;
  static constexpr uint16_t kSolidState = 1;

  // Without trailing blanks.
  std::string Model() const;
  void SetModel(std::string_view name);
  // It saturates.
  uint64_t CapacityInBytes() const;

  uint16_t configuration;
  uint16_t other_1[26];
  char model[40];  // The two characters of each word are swapped.
  uint16_t other_47[13];
  uint32_t sectors;
  uint16_t other_62[21];
  uint16_t command_sets;
  uint16_t other_84[16];
  uint64_t sectors_48;
  uint16_t other_104[2];
  uint16_t sector_size_flags;
  uint16_t other_107[10];
  uint32_t words_per_sector;
  uint16_t other_119[9];
  uint16_t security_status;
  uint16_t other_129[88];
  uint16_t rotation_rate;
  uint16_t other_218[38];
};
#pragma pack(pop)
static_assert(sizeof(ATA_IDENTIFY_DATA) == 512);
static_assert(offsetof(ATA_IDENTIFY_DATA, sectors_48) == 2 * 100);
static_assert(offsetof(ATA_IDENTIFY_DATA, security_status) == 2 * 128);
static_assert(offsetof(ATA_IDENTIFY_DATA, rotation_rate) == 2 * 217);

#include "platform/storage/ata_identify.h"

std::string ATA_IDENTIFY_DATA::Model() const {
  std::string name;
  for (size_t i = 0; i < sizeof model && model[i ^ 1] != 0; ++i) name += model[i ^ 1];
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

void ATA_IDENTIFY_DATA::SetModel(std::string_view name) {
  for (size_t i = 0; i < sizeof model; ++i) model[i ^ 1] = i < name.size() ? name[i] : ' ';
}

uint64_t ATA_IDENTIFY_DATA::CapacityInBytes() const {
  constexpr uint64_t kUsualSectorSize = 512;
  // The logical sector size holds for either count of sectors.
  const bool large = (sector_size_flags & kSectorSizeMask) == kLargeLogicalSectors;
  const uint64_t sector_size =
      large ? uint64_t{words_per_sector} * sizeof(uint16_t) : kUsualSectorSize;
  const uint64_t count = (command_sets & kLba48) ? sectors_48 : sectors;
  return sector_size != 0 && count > UINT64_MAX / sector_size ? UINT64_MAX : count * sector_size;
}

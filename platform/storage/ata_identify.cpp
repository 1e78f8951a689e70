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
  if (!(command_sets & kLba48)) return sectors * kUsualSectorSize;
  const bool large = (sector_size_flags & kSectorSizeMask) == kLargeLogicalSectors;
  return sectors_48 * (large ? uint64_t{words_per_sector} * sizeof(uint16_t) : kUsualSectorSize);
}

// The server's list of firmware versions for this board. An entry is three lines:
//
//   <version> 3802
//   <release-date> 15/12/2017
//   <path> \FW\BOARD\BOARD-3802.zip
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "update/net/records.h"

namespace net {

struct IndexEntry {
  static constexpr uint64_t kNoVersion = 101;  // Older than any firmware.
  // What the published records hold; an entry with a longer name or folder is passed over.
  static constexpr size_t kLongestName = 63;
  static constexpr size_t kLongestPath = 127;

  uint64_t version = kNoVersion;
  uint8_t day = 0;
  uint8_t month = 0;
  uint16_t years_since_2000 = 0;
  std::string rom_path;  // The folder, without its last separator.
  std::string name;

  bool operator==(const IndexEntry&) const = default;
};

// The complete entries among the first 20, in their order.
std::vector<IndexEntry> ParseIndexEntries(std::string_view text);

// The complete entry with the highest version among the first 20; an empty entry without one.
IndexEntry AnalyzeIdx(std::string_view text);

// How other drivers see an entry, and back.
IndexRecord ToIndexRecord(const IndexEntry& entry);
IndexEntry FromIndexRecord(const IndexRecord& record);

// Where the entry's archive is on the server.
std::string DownloadPath(const IndexEntry& entry);

}  // namespace net

// The server's list of firmware versions for this board. An entry is three lines:
//
//   <version> 3802
//   <release-date> 15/12/2017
//   <path> \FW\BOARD\BOARD-3802.zip
#pragma once

#include <cstdint>
#include <string>

namespace net {

struct IndexRecord {
  static constexpr uint64_t kNoVersion = 101;  // Older than any firmware.

  uint64_t version = kNoVersion;
  uint8_t day = 0;
  uint8_t month = 0;
  uint16_t years_since_2000 = 0;
  std::string rom_path;  // The folder, without its last separator.
  std::string name;

  bool operator==(const IndexRecord&) const = default;
};

// The complete entry with the highest version among the first 20; an empty record without one.
IndexRecord AnalyzeIdx(std::string_view text);

// Where the entry's archive is on the server.
std::string DownloadPath(const IndexRecord& record);

}  // namespace net

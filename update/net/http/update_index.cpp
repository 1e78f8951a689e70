#include "update/net/http/update_index.h"

#include <algorithm>

#include "platform/base/text.h"
#include "update/net/base/decimal.h"
#include "update/net/base/trace.h"

namespace net {
namespace {

constexpr size_t kMostEntries = 20;
constexpr size_t kNowhere = std::string_view::npos;
constexpr std::string_view kVersionTag = "<version>";

// The rest of the tag's line, which must have an end. The text goes on after the tag.
std::optional<std::string_view> TakeValue(std::string_view& text, std::string_view tag) {
  const size_t start = text.find(tag);
  if (start == kNowhere || text.find('\n', start) == kNowhere) {
    NetDebugPrint("can't find %a\n", tag);
    return std::nullopt;
  }
  text.remove_prefix(start + tag.size());
  return Trim(text.substr(0, text.find_first_of("\r\n")));
}

void ParseReleaseDate(std::string_view text, IndexEntry& record) {
  constexpr uint64_t kFirstYear = 2000;
  const auto next = [&text] {
    const uint64_t number = TakeDecimal(text).value_or(0);
    TakeSeparator(text, '/');
    return number;
  };
  record.day = next();
  record.month = next();
  record.years_since_2000 = static_cast<uint8_t>(next() - kFirstYear);
}

bool GetPath(std::string_view text, IndexEntry& record) {
  const size_t first = text.find(text.find('\\') != kNowhere ? '\\' : '/');
  if (first == kNowhere) return Refuse("GetPath: can't find symbol\n");
  const size_t last = text.find_last_of("\\/");
  record.rom_path = text.substr(first, last - first);
  record.name = text.substr(last + 1);
  return !record.name.empty() && record.name.size() <= IndexEntry::kLongestName &&
         record.rom_path.size() <= IndexEntry::kLongestPath;
}

std::optional<IndexEntry> ParseEntry(std::string_view text) {
  const auto version = TakeValue(text, kVersionTag);
  const auto date = TakeValue(text, "<release-date>");
  const auto path = TakeValue(text, "<path>");
  IndexEntry record;
  if (!version || !date || !path || !GetPath(*path, record)) return std::nullopt;
  record.version = LeadingDecimal(*version).value_or(0);
  ParseReleaseDate(*date, record);
  return record;
}

}  // namespace

std::vector<IndexEntry> ParseIndexEntries(std::string_view text) {
  std::vector<IndexEntry> entries;
  size_t start = text.find(kVersionTag);
  for (size_t count = 0; count < kMostEntries && start != kNowhere; ++count) {
    const size_t next = text.find(kVersionTag, start + 1);
    if (auto entry = ParseEntry(text.substr(start, next - start))) entries.push_back(*entry);
    start = next;
  }
  return entries;
}

IndexEntry AnalyzeIdx(std::string_view text) {
  IndexEntry latest;
  for (const IndexEntry& entry : ParseIndexEntries(text)) {
    if (entry.version > latest.version) {
      latest = entry;
      NetDebugPrint("Now version is :%04d\n", latest.version);
    }
  }
  return latest;
}

IndexRecord ToIndexRecord(const IndexEntry& entry) {
  IndexRecord record{.Version = entry.version,
                     .Year = entry.years_since_2000,
                     .Month = entry.month,
                     .Day = entry.day};
  CopyText(record.Name, ToUcs2(entry.name));
  CopyText(record.ROMPath, ToUcs2(entry.rom_path));
  return record;
}

IndexEntry FromIndexRecord(const IndexRecord& record) {
  // Another driver may have left a text without its terminator.
  const auto text = [](std::span<const char16_t> field) {
    const std::u16string_view whole{field.data(), field.size()};
    return ToAscii(whole.substr(0, whole.find(u'\0')));
  };
  return {.version = record.Version,
          .day = record.Day,
          .month = record.Month,
          .years_since_2000 = record.Year,
          .rom_path = text(record.ROMPath),
          .name = text(record.Name)};
}

std::string DownloadPath(const IndexEntry& entry) {
  std::string path = entry.rom_path + "/" + entry.name;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace net

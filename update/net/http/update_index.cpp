#include "update/net/http/update_index.h"

#include <algorithm>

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

void ParseReleaseDate(std::string_view text, IndexRecord& record) {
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

bool GetPath(std::string_view text, IndexRecord& record) {
  const size_t first = text.find(text.find('\\') != kNowhere ? '\\' : '/');
  if (first == kNowhere) return Refuse("GetPath: can't find symbol\n");
  const size_t last = text.find_last_of("\\/");
  record.rom_path = text.substr(first, last - first);
  record.name = text.substr(last + 1);
  return !record.name.empty();
}

std::optional<IndexRecord> ParseEntry(std::string_view text) {
  const auto version = TakeValue(text, kVersionTag);
  const auto date = TakeValue(text, "<release-date>");
  const auto path = TakeValue(text, "<path>");
  IndexRecord record;
  if (!version || !date || !path || !GetPath(*path, record)) return std::nullopt;
  record.version = LeadingDecimal(*version).value_or(0);
  ParseReleaseDate(*date, record);
  return record;
}

}  // namespace

IndexRecord AnalyzeIdx(std::string_view text) {
  IndexRecord latest;
  size_t start = text.find(kVersionTag);
  for (size_t count = 0; count < kMostEntries && start != kNowhere; ++count) {
    const size_t next = text.find(kVersionTag, start + 1);
    const auto entry = ParseEntry(text.substr(start, next - start));
    if (entry && entry->version > latest.version) {
      latest = *entry;
      NetDebugPrint("Now version is :%04d\n", latest.version);
    }
    start = next;
  }
  return latest;
}

std::string DownloadPath(const IndexRecord& record) {
  std::string path = record.rom_path + "/" + record.name;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace net

#include "update/net/http/message.h"

#include <algorithm>

#include "update/net/base/decimal.h"
#include "update/net/base/trace.h"

namespace net {
namespace {

constexpr size_t kLongestPath = 127;
constexpr uint64_t kStatusOk = 200;

std::optional<uint64_t> StatusCode(std::string_view line) {
  if (!line.starts_with("HTTP/")) return std::nullopt;
  return LeadingDecimal(line.substr(line.find(' ') + 1));
}

}  // namespace

std::optional<std::string> BuildGetRequest(std::string_view host, std::string_view path) {
  if (path.empty() || path.size() > kLongestPath) return std::nullopt;
  if (std::any_of(path.begin(), path.end(), [](uint8_t c) { return c <= ' '; }))
    return std::nullopt;
  return FormatAscii(
      "GET %a HTTP/1.1\r\n"
      "Accept: */*\r\n"
      "Accept-Encoding: identity\r\n"
      "Host: %a\r\n"
      "Connection: Keep-Alive\r\n"
      "\r\n",
      path, host);
}

std::optional<uint64_t> ParseResponseHead(std::string_view head) {
  const auto lines = Split(head, "\r\n");
  if (lines.empty()) return std::nullopt;
  NetDebugPrint("%a\n", lines.front());
  if (StatusCode(lines.front()) != kStatusOk) return std::nullopt;

  constexpr std::u16string_view kField = u"Content-Length:";
  for (const std::string_view line : lines) {
    if (EqualIgnoringCase(ToUcs2(line.substr(0, kField.size())), kField)) {
      return LeadingDecimal(Trim(line.substr(kField.size())));
    }
  }
  return std::nullopt;
}

}  // namespace net

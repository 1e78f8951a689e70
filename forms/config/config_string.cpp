#include "forms/config/config_string.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/hii/config_hex.h"

namespace forms {
namespace {

// Longer name/value items are text.
constexpr size_t kMaxNumberWidth = sizeof(uint64_t);

// What follows the last of `keys`, which must all come after the header, in this order.
std::optional<std::u16string_view> AfterKeys(std::u16string_view answer,
                                             std::initializer_list<std::u16string_view> keys) {
  const auto skip_past = [&answer](std::u16string_view key) {
    const size_t at = answer.find(key);
    if (at != answer.npos) answer.remove_prefix(at + key.size());
    return at != answer.npos;
  };
  if (!answer.starts_with(u"GUID=") || !skip_past(u"&NAME=") || !skip_past(u"&PATH=")) {
    return std::nullopt;
  }
  for (const std::u16string_view key : keys) {
    if (!skip_past(key)) return std::nullopt;
  }
  return answer;
}

// The value of `key` ("GUID=" and the like) in one configuration: up to the next '&'.
std::u16string KeyValue(std::u16string_view config, std::u16string_view key) {
  const size_t at = config.find(key);
  if (at == config.npos || (at != 0 && config[at - 1] != u'&')) return {};
  const std::u16string_view value = config.substr(at + key.size());
  return ToLower(std::u16string{value.substr(0, value.find(u'&'))});
}

Bytes Fitted(Bytes value, size_t width) {
  value.resize(width);
  return value;
}

}  // namespace

std::u16string BuildConfigHeader(const EFI_GUID& guid, std::u16string_view name,
                                 ByteSpan device_path) {
  return u"GUID=" + BufferToConfigHex(BytesOf(guid)) + u"&NAME=" + StringToConfigHex(name) +
         u"&PATH=" + BufferToConfigHex(device_path);
}

void AppendOffsetWidth(std::u16string& text, size_t offset, size_t width) {
  text += FormatString(u"&OFFSET=%x&WIDTH=%x", offset, width);
}

Result<Bytes> ParseBufferAnswer(std::u16string_view answer, size_t width) {
  const auto value = AfterKeys(answer, {u"&OFFSET=", u"&WIDTH=", u"&VALUE="});
  if (!value) return EFI_NOT_FOUND;
  return Fitted(HexStringToBufferReversed(*value), width);
}

Result<Bytes> ParseNameValueAnswer(std::u16string_view answer, std::u16string_view name,
                                   size_t width) {
  const auto value = AfterKeys(answer, {u"&" + std::u16string{name} + u"="});
  if (!value) return EFI_NOT_FOUND;
  if (width <= kMaxNumberWidth) return Fitted(HexStringToBufferReversed(*value), width);
  return Fitted(ToVector(BytesOfElements(ConfigHexToString(*value))), width);
}

std::vector<std::u16string> FindConfigNames(std::u16string_view answer,
                                            std::u16string_view header) {
  const std::u16string guid = KeyValue(header, u"GUID=");
  const std::u16string path = KeyValue(header, u"PATH=");
  std::vector<std::u16string> names;
  for (size_t start = answer.find(u"GUID="); start != answer.npos;) {
    const size_t next = answer.find(u"&GUID=", start);
    const std::u16string_view config = answer.substr(start, next - start);
    start = next == answer.npos ? next : next + 1;
    if (KeyValue(config, u"GUID=") != guid || KeyValue(config, u"PATH=") != path) continue;
    std::u16string name = ConfigHexToString(KeyValue(config, u"NAME="));
    if (std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(std::move(name));
  }
  return names;
}

}  // namespace forms

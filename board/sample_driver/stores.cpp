/*
 * Serves the card's three stores to the form browser: the cache settings and the status as blocks
 * of bytes, and the light and label by name. ExtractConfig and RouteConfig pick the store by the
 * name in the string's header and treat any string that names neither block as one for the
 * name/value store. Changes are made to a local Eeprom and written once at the end, so a string
 * that fails halfway saves nothing.
 */
#include "board/sample_driver/stores.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "board/sample_driver/card.h"
#include "platform/base/text.h"
#include "platform/hii/config_hex.h"
#include "platform/hii/hii_protocols.h"
#include "platform/uefi/pool.h"

namespace board::sample {
namespace {

constexpr std::u16string_view kPathKey = u"&PATH=";

bool NamesStore(std::u16string_view text, std::u16string_view store) {
  // The header spells the name as four hex digits for each character, so "AB" is 00410042. The
  // closing & keeps a store from matching a longer name that begins the same.
  return text.find(u"&NAME=" + StringToConfigHex(store) + u'&') != text.npos;
}

// Empty for a name that the name/value store does not have.
MutableByteSpan NamedValue(Eeprom& eeprom, std::u16string_view name) {
  if (name == u"Light") return MutableBytesOf(eeprom.light);
  if (name == u"Label") return eeprom.label;
  return {};
}

// Where the elements after the header begin.
size_t EndOfHeader(std::u16string_view text) {
  const size_t path = text.find(kPathKey);
  if (path == text.npos) return text.size();
  // In "GUID=…&NAME=…&PATH=0104&Light" this is the & before Light. With nothing after the path,
  // find returns npos, and min turns that into the size.
  return std::min(text.find(u'&', path + kPathKey.size()), text.size());
}

EFI_STATUS ExtractNamedValues(std::u16string_view request, char16_t** results) {
  Eeprom eeprom = ReadEeprom();
  const size_t header_size = EndOfHeader(request);
  std::u16string answer{request.substr(0, header_size)};
  for (const std::u16string_view name : Split(request.substr(header_size), u"&")) {
    // The text begins with an &, so the first piece is empty.
    if (name.empty()) continue;
    const ByteSpan value = NamedValue(eeprom, name);
    if (value.empty()) return EFI_NOT_FOUND;
    answer += u'&' + std::u16string{name} + u'=' + BufferToHexString(value);
  }
  // Nothing was added, so the request held a header but no names.
  if (answer.size() == header_size) return EFI_NOT_FOUND;
  *results = CopyToPool(answer);
  return *results != nullptr ? EFI_SUCCESS : EFI_OUT_OF_RESOURCES;
}

EFI_STATUS RouteNamedValues(std::u16string_view configuration, Eeprom& eeprom) {
  for (const auto element : Split(configuration.substr(EndOfHeader(configuration)), u"&")) {
    if (element.empty()) continue;
    const auto name_and_value = Split(element, u"=");
    const MutableByteSpan field = NamedValue(eeprom, name_and_value.front());
    if (field.empty()) return EFI_NOT_FOUND;
    // Cleared first, so that a shorter value leaves no remains of the old one behind it.
    std::fill(field.begin(), field.end(), 0);
    // The one-byte light is read as a number, the 24-byte label as a string.
    if (field.size() <= sizeof(uint64_t)) {
      CopyBytes(field, HexStringToBufferReversed(name_and_value.back()));
    } else {
      CopyBytes(field, BytesOfElements(ConfigHexToString(name_and_value.back())));
    }
  }
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS EFIAPI ExtractConfig(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/, const char16_t* request,
                                const char16_t** progress, char16_t** results) {
  if (progress == nullptr || results == nullptr) return EFI_INVALID_PARAMETER;
  *progress = request;
  const std::u16string_view text = ViewOf(request);
  const auto answer_from = [&](ByteSpan block) {
    return HiiConfigRouting()->BlockToConfig(HiiConfigRouting(), request, block.data(),
                                             block.size(), results, progress);
  };
  // The temporary Eeprom lives until answer_from has returned, so the block stays valid while it
  // is converted.
  if (NamesStore(text, CacheStore::kName)) return answer_from(BytesOf(ReadEeprom().cache));
  if (NamesStore(text, StatusStore::kName)) return answer_from(BytesOf(GetCard().status));
  RETURN_IF_FAILED(ExtractNamedValues(text, results));
  *progress = request + text.size();
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI RouteConfig(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/,
                              const char16_t* configuration, const char16_t** progress) {
  if (configuration == nullptr || progress == nullptr) return EFI_INVALID_PARAMETER;
  *progress = configuration;
  const std::u16string_view text = configuration;
  // Starts from the stored contents, so whatever the string does not mention keeps its value.
  Eeprom eeprom = ReadEeprom();
  if (NamesStore(text, CacheStore::kName)) {
    size_t size = sizeof eeprom.cache;
    RETURN_IF_FAILED(HiiConfigRouting()->ConfigToBlock(
        HiiConfigRouting(), configuration, MutableBytesOf(eeprom.cache).data(), &size, progress));
  } else if (!NamesStore(text, StatusStore::kName)) {  // A save hands the status back too.
    RETURN_IF_FAILED(RouteNamedValues(text, eeprom));
  }
  *progress = configuration + text.size();
  // For the status store nothing has changed here, and WriteEeprom then skips the write.
  return WriteEeprom(eeprom);
}

}  // namespace board::sample

/*
 * Answers the form browser for stores whose bytes are computed at the moment of the request. A
 * table pairs each store's name and GUID with the function that produces its value. Extraction
 * picks the entry by the head of the request, computes the value and lets the HII routing protocol
 * turn it into text, while routing a value back only checks that the store is known.
 */
#include "board/forms/computed_stores.h"

#include <string>

#include "board/forms/formset.h"
#include "board/forms/option_lists.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/hii/config_hex.h"
#include "platform/hii/hii_protocols.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/driver_health.h"
#include "platform/uefi/variable.h"

namespace board {
namespace {

struct ComputedStore {
  VariableId id;
  Bytes (*compute)();
};

// The function's return type supplies the name and GUID, so a new store needs just its function
// and one entry in the table.
template <auto kCompute>
constexpr ComputedStore StoreOf() {
  using Store = decltype(kCompute());
  return {{Store::kName, Store::kGuid}, [] { return ToVector(BytesOf(kCompute())); }};
}

formset::DriverHealthCountStore CountHealthDrivers() {
  return {static_cast<uint16_t>(LocateHandles<EFI_DRIVER_HEALTH_PROTOCOL>().size())};
}

constexpr ComputedStore kStores[] = {StoreOf<CountHealthDrivers>(), StoreOf<CountLegacyGroups>(),
                                     StoreOf<ListDeletableOptions>()};

const ComputedStore* FindStore(std::u16string_view text) {
  for (const ComputedStore& store : kStores) {
    // The closing & keeps a name from matching a longer one: "AB" is 00410042, which also begins
    // "ABC", 004100420043.
    const std::u16string header = u"GUID=" + BufferToConfigHex(BytesOf(store.id.guid)) + u"&NAME=" +
                                  StringToConfigHex(store.id.name) + u"&";
    if (EqualIgnoringCase(text.substr(0, header.size()), header)) return &store;
  }
  return nullptr;
}

}  // namespace

EFI_STATUS EFIAPI ExtractComputedStore(EFI_HII_CONFIG_ACCESS_PROTOCOL*, const char16_t* request,
                                       const char16_t** progress, char16_t** results) {
  if (!progress || !results) return EFI_INVALID_PARAMETER;
  *progress = request;
  const ComputedStore* store = FindStore(ViewOf(request));
  if (!store) return EFI_NOT_FOUND;

  const Bytes value = store->compute();
  std::u16string ranges{request};
  // A request without ranges means the whole store, so a 2-byte value gets "&OFFSET=0&WIDTH=2".
  if (ranges.find(u"&OFFSET=") == ranges.npos) {
    ranges += FormatString(u"&OFFSET=0&WIDTH=%x", value.size());
  }
  // This pointer refers to the local string, so it is not passed on. The caller's progress stays
  // at the start of the request unless the conversion succeeds.
  const char16_t* ranges_progress = nullptr;
  RETURN_IF_FAILED(HiiConfigRouting()->BlockToConfig(
      HiiConfigRouting(), ranges.c_str(), value.data(), value.size(), results, &ranges_progress));
  *progress = request + ViewOf(request).size();
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI RouteComputedStore(EFI_HII_CONFIG_ACCESS_PROTOCOL*, const char16_t* configuration,
                                     const char16_t** progress) {
  if (!configuration || !progress) return EFI_INVALID_PARAMETER;
  *progress = configuration;
  if (!FindStore(configuration)) return EFI_NOT_FOUND;
  *progress += ViewOf(configuration).size();
  return EFI_SUCCESS;
}

}  // namespace board

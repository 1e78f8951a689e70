#include "forms/browser/browser_callback.h"

#include <optional>
#include <string>
#include <string_view>

#include "forms/config/config_access.h"
#include "forms/config/config_string.h"
#include "forms/config/driver_call.h"
#include "forms/host.h"
#include "forms/model/setup_model.h"
#include "forms/values/value_cache.h"
#include "forms/values/value_fields.h"
#include "platform/base/text.h"
#include "platform/hii/hii_protocols.h"
#include "platform/uefi/pool.h"

namespace forms {
namespace {

// A driver that answers for a store under another name than its forms declare may call it by
// either.
bool IsCalled(const SETUP_VARIABLE& variable, std::u16string_view name) {
  return variable.name == name || (!variable.config_name.empty() && variable.config_name == name);
}

// Several instances of a driver have stores of the same name; the caller's own comes first.
std::optional<uint32_t> FindBufferStore(const EFI_GUID& guid, const char16_t* name) {
  std::optional<uint32_t> found;
  for (uint32_t index = 0; name != nullptr && index < VariableList().size(); ++index) {
    const SETUP_VARIABLE& variable = VariableList()[index];
    if (variable.flags.efi_store || variable.flags.name_value) continue;
    if (variable.guid != guid || !IsCalled(variable, name)) continue;
    found = index;
    if (variable.handle != nullptr && variable.handle == CurrentCallbackContext().handle) break;
  }
  return found;
}

bool IsBufferStore(const SETUP_VARIABLE& variable) {
  return !variable.flags.efi_store && !variable.flags.name_value && !variable.flags.cache_only;
}

// Without a name, a driver means the store of the question that it is called for or, for a
// question without one (such as a driver's button that commits a page), the first store of its
// formset: drivers read and change their page's data that way from such buttons.
std::optional<uint32_t> FindDefaultStore() {
  const CallbackContext context = CurrentCallbackContext();
  if (context.variable_index) return context.variable_index;
  for (uint32_t index = 0; context.handle != nullptr && index < VariableList().size(); ++index) {
    const SETUP_VARIABLE& variable = VariableList()[index];
    if (variable.handle == context.handle && IsBufferStore(variable)) return index;
  }
  return std::nullopt;
}

// A store that its driver could not be asked for holds what the browser has of it: its defaults.
// A driver's change is laid over the values being edited, since it replaces only what it names.
// While a store is read for the first time the browser has nothing of it to give: a driver that
// answers from the browser's data would take the defaults for its own settings, and they would be
// shown and saved over them.
Bytes BrowserCopy(uint32_t index, size_t size, bool retrieve) {
  Bytes value = retrieve ? ValueShownToDriver(index) : CopyCachedValue(index);
  if (value.empty() && retrieve && IsReadingStore()) return {};
  if (value.empty() && index < StdDefaultValues().size()) value = StdDefaultValues()[index];
  if (value.size() < size) value.resize(size);
  return value;
}

struct Store {
  uint32_t index;
  std::u16string header;
  Bytes value;
  EFI_HII_CONFIG_ROUTING_PROTOCOL* routing;
};

EFI_STATUS Retrieve(const Store& store, size_t& size, char16_t* results) {
  std::u16string request = store.header;
  AppendOffsetWidth(request, 0, store.value.size());
  char16_t* raw_answer = nullptr;
  const char16_t* progress = nullptr;
  RETURN_IF_FAILED(store.routing->BlockToConfig(store.routing, request.c_str(), store.value.data(),
                                                store.value.size(), &raw_answer, &progress));
  const PoolPtr<char16_t> owned_answer{raw_answer};
  std::u16string_view answer = ViewOf(raw_answer);
  if (answer.size() <= store.header.size()) return EFI_DEVICE_ERROR;
  answer.remove_prefix(store.header.size() + 1);

  const size_t available = std::exchange(size, (answer.size() + 1) * sizeof(char16_t));
  if (available < size) return EFI_BUFFER_TOO_SMALL;
  CopyText({results, answer.size() + 1}, answer);
  return EFI_SUCCESS;
}

// The bytes that `results` does not name keep their cached values.
EFI_STATUS Update(Store& store, const char16_t* results) {
  if (results == nullptr) return EFI_INVALID_PARAMETER;
  // Some callers put a header of their own in front of the ranges.
  const std::u16string_view text = results;
  const size_t ranges = text.find(u"OFFSET=");
  if (ranges == text.npos) return EFI_INVALID_PARAMETER;
  const std::u16string configuration = store.header + u'&' + std::u16string{text.substr(ranges)};
  size_t size = store.value.size();
  const char16_t* progress = nullptr;
  RETURN_IF_FAILED(store.routing->ConfigToBlock(store.routing, configuration.c_str(),
                                                store.value.data(), &size, &progress));
  if (store.index == kLegacyDevOrderIndex && !GetHost().RelinkBootOverrideOption()) {
    return EFI_SUCCESS;
  }
  return SetValueField(store.index, 0, store.value);
}

}  // namespace

EFI_STATUS BrowserCallback(size_t* size, char16_t* results, bool retrieve,
                           const EFI_GUID* store_guid, const char16_t* store_name) {
  if (!IsBrowserBusy()) return EFI_UNSUPPORTED;
  if (size == nullptr || (*size != 0 && results == nullptr)) return EFI_INVALID_PARAMETER;

  const std::optional<uint32_t> index =
      store_guid != nullptr ? FindBufferStore(*store_guid, store_name) : FindDefaultStore();
  const SETUP_VARIABLE* const variable = index ? GetVariableRecord(*index) : nullptr;
  if (variable == nullptr) return EFI_NOT_FOUND;
  if (variable->flags.efi_store) return EFI_INVALID_PARAMETER;
  if (variable->flags.name_value) return EFI_UNSUPPORTED;

  Bytes value = BrowserCopy(*index, variable->size, retrieve);
  if (value.empty()) return EFI_NOT_FOUND;
  auto header = GetConfigHeader(*variable);
  if (!header) return header.Status();
  auto* const routing = HiiConfigRouting();
  if (routing == nullptr) return EFI_NOT_FOUND;

  Store store{*index, std::move(*header), std::move(value), routing};
  return retrieve ? Retrieve(store, *size, results) : Update(store, results);
}

}  // namespace forms

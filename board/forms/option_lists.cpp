/*
 * Derives what the forms show about boot and driver options from their stored variables. Listing
 * fills a shared copy of the deletion lists, and forgetting an option clears one entry there and
 * sends the whole copy to the browser. The listing therefore has to run first, or the browser
 * would receive empty lists.
 */
#include "board/forms/option_lists.h"

#include <optional>

#include "board/forms/setup_forms.h"
#include "platform/base/instance.h"
#include "platform/hii/browser_data.h"
#include "platform/uefi/load_option.h"
#include "platform/variables/global_variables.h"

namespace board {
namespace {

using formset::DeletableOptionsStore;

// The browser's copy, as far as the board knows it.
struct OfferedOptions {
  DeletableOptionsStore store{};
};

// A missing variable, one that does not parse and a hidden option all give the same empty result,
// so callers treat them alike.
std::optional<LoadOption> ReadVisibleOption(std::u16string_view prefix, uint16_t number) {
  const auto bytes = ReadVariableAlloc({OptionVariableName(prefix, number), kGlobalVariableGuid});
  auto option = bytes ? ParseLoadOption(*bytes) : std::nullopt;
  if (option && option->IsHidden()) return std::nullopt;
  return option;
}

bool IsLegacy(const LoadOption& option) { return option.path.Contains(NodeKind::kBbs); }

// The choices' texts have consecutive ids.
void OfferOptions(std::u16string_view prefix, EFI_STRING_ID first_name, MutableByteSpan offered) {
  for (uint16_t number = 0; number < offered.size(); ++number) {
    const auto option = ReadVisibleOption(prefix, number);
    // The position in the list is the option number and also the distance from the first string
    // id: number 3 sets entry 3 and names the string first_name + 3.
    offered[number] = option && !IsLegacy(*option);
    if (offered[number]) SetFormText(first_name + number, option->description);
  }
}

}  // namespace

formset::LegacyGroupCountStore CountLegacyGroups() {
  formset::LegacyGroupCountStore groups{};
  const Bytes order = ReadVariableAlloc(kBootOrderVariable).ValueOr({});
  // Goes by the boot order, so a legacy option that is stored but not in the order is not counted.
  // The deletion lists try each number instead.
  for (const uint16_t number : ElementsFromBytes<uint16_t>(order)) {
    const auto option = ReadVisibleOption(u"Boot", number);
    if (option && IsLegacy(*option)) ++groups.count;
  }
  return groups;
}

DeletableOptionsStore ListDeletableOptions() {
  // Names are set by adding to the first id, so ids 0 to 15 must follow one another without a gap.
  static_assert(formset::kBootOption15String == formset::kBootOption0String + 15);
  static_assert(formset::kDriverOption15String == formset::kDriverOption0String + 15);
  DeletableOptionsStore& store = Instance<OfferedOptions>().store;
  OfferOptions(u"Boot", formset::kBootOption0String, store.boot);
  OfferOptions(u"Driver", formset::kDriverOption0String, store.driver);
  return store;
}

EFI_STATUS ForgetDeletedOption(uint16_t question, uint16_t number) {
  DeletableOptionsStore& store = Instance<OfferedOptions>().store;
  MutableByteSpan offered;
  if (question == formset::kDeleteBootOptionQuestion) offered = store.boot;
  if (question == formset::kDeleteDriverOptionQuestion) offered = store.driver;
  // For any other question the span is still empty, so even number 0 ends here. For the two lists,
  // this keeps the number within bounds.
  if (number >= offered.size()) return EFI_SUCCESS;
  offered[number] = false;
  return SetBrowserData(BytesOf(store), &DeletableOptionsStore::kGuid,
                        DeletableOptionsStore::kName);
}

}  // namespace board

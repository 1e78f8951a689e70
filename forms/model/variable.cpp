#include "forms/model/variable.h"

namespace forms {

bool IsUefiVariable(uint32_t index, const SETUP_VARIABLE& variable) {
  constexpr IndexRange kAlwaysUefi[] = {{1, 15}, {22, 25}, {47, 54}};
  return variable.flags.efi_store || IsInRanges(index, kAlwaysUefi);
}

bool IsInRanges(uint32_t index, std::span<const IndexRange> ranges) {
  for (const IndexRange& range : ranges) {
    if (index >= range.first && index <= range.last) return true;
  }
  return false;
}

}  // namespace forms

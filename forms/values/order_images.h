// The cached images of the boot, driver and legacy orders. They differ from the stored orders in
// that one placeholder number stands for every disabled entry.
#pragma once

#include <cstdint>

#include "forms/model/variable.h"
#include "platform/base/bytes.h"

namespace forms {

inline constexpr VariableIndex kOrderIndices[] = {kBootOrderIndex, kLegacyDevOrderIndex,
                                                  kDriverOrderIndex};

bool IsOrderVariable(uint32_t index);

// Turns the stored order of variable `index` into its image.
void MaskDisabledEntries(VariableIndex index, Bytes& order);

}  // namespace forms

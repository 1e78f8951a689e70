// The front page to which setup falls back when its forms are left: five tiles, which the user can
// drag into another order. The variable "FPLayoutOrder" keeps that order from the next save on.

#pragma once

#include "platform/uefi/variable.h"

namespace setup {

inline constexpr VariableId kLayoutOrderVariable{u"FPLayoutOrder",
                                                 "4DB88A62-6721-47A0-9082-280B00323594"_guid};

// The picture behind this page and those that it leads to.
inline constexpr uint16_t kStartBackdrop = 4400;

void ShowStartPage();

void RegisterStartPages();

}  // namespace setup

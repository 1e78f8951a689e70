// What the Boot tab needs to know about the stored boot and driver options.
#pragma once

#include "board/forms/formset.h"
#include "platform/base/status.h"

namespace board {

formset::LegacyGroupCountStore CountLegacyGroups();

// Which option numbers the deletion lists offer. Also gives those choices their names.
formset::DeletableOptionsStore ListDeletableOptions();

// Takes a chosen option off its deletion list; its variable stays until the settings are saved.
// Does nothing for a question that is not one of these lists.
EFI_STATUS ForgetDeletedOption(uint16_t question, uint16_t number);

}  // namespace board

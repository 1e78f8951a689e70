// A box of labelled text fields on the text screen.
#pragma once

#include "platform/protocols/post_screen_services.h"

namespace textui {

// Enter in the last field copies the texts into the items' buffers. Escape leaves them as they were
// and gives EFI_ABORTED. EFI_UNSUPPORTED for a box without a title or too large for the screen.
EFI_STATUS ShowTextEntryBox(EFI_HII_HANDLE texts, uint16_t title, TEXT_BOX_ITEM* items,
                            uint16_t count, TextBoxKeyFilter filter);

}  // namespace textui

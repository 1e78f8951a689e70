// The menu of the POST services, on the text screen.
#pragma once

#include "platform/protocols/post_screen_services.h"

namespace textui {

// `selection` is an index into `items`: the item to start on, and afterwards the highlighted one.
// Choosing an item with a function runs it and keeps the menu open; the function may change the
// items. Escape gives EFI_ABORTED, and a menu with nothing to select EFI_UNSUPPORTED. A null
// handle stands for the driver's own strings.
EFI_STATUS ShowTextPostMenu(EFI_HII_HANDLE texts, uint16_t title, uint16_t help,
                            POST_MENU_ITEM* items, uint16_t count, uint16_t* selection);

}  // namespace textui

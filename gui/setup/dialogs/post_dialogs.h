// The dialogs of POST_SCREEN_SERVICES_PROTOCOL as they look while the graphical setup runs.
#pragma once

#include "platform/protocols/post_screen_services.h"

namespace setup {

EFI_STATUS EFIAPI GuiMessageBoxStrings(const char16_t* title, const char16_t* message,
                                       uint32_t box_type, uint8_t* choice);

// A null `texts` stands for the driver's own strings. EFI_INVALID_PARAMETER without a choice.
EFI_STATUS EFIAPI GuiPostMenu(EFI_HII_HANDLE texts, uint16_t title, uint16_t help,
                              POST_MENU_ITEM* items, uint16_t count, uint16_t* selection);

EFI_STATUS EFIAPI GuiProgressPopup(ProgressAction action, const char16_t* title,
                                   const char16_t* message, const char16_t* legend,
                                   uint64_t percent, void** handle, HOT_KEY* key);

}  // namespace setup

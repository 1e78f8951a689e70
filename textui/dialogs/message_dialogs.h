// The message, progress and information boxes of the POST services, on the text screen.
#pragma once

#include "platform/protocols/post_screen_services.h"

namespace textui {

// What a box that cannot be shown gives as its choice.
inline constexpr uint8_t kNoChoice = 255;

// A box with two strings of the driver's own package. Gives the button's index; Escape gives 1.
uint8_t ShowMessageTableEntry(EFI_STRING_ID title, EFI_STRING_ID message, uint32_t box_type);

EFI_STATUS ShowTextMessageBox(const char16_t* title, const char16_t* message, uint32_t box_type,
                              uint8_t* choice);

// The low byte of `box_flags` selects the colours, and bit 12 clears the screen first. One of
// `keys` ends the box without a choice and is reported through `key`.
EFI_STATUS ShowTextMessageBoxEx(const char16_t* title, const char16_t* message,
                                const char16_t* legend, uint32_t box_flags, uint32_t box_type,
                                const uint16_t* options, uint64_t option_count, const HOT_KEY* keys,
                                uint64_t key_count, uint8_t* choice, HOT_KEY* key);

// An update also reports a key that is pressed within a moment.
EFI_STATUS ShowTextProgressBox(ProgressAction action, const char16_t* title,
                               const char16_t* message, const char16_t* legend, uint64_t percent,
                               void** handle, HOT_KEY* key);

// Returns at once. The box ends with the next one or, unless `seconds` is 0, after that time.
EFI_STATUS ShowTextInfoBox(const char16_t* title, const char16_t* message, uint64_t seconds,
                           EFI_EVENT* close_event);

}  // namespace textui

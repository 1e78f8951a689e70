// What the setup driver offers during POST: the boot phase itself, messages, dialogs and progress.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/input/key_record.h"
#include "platform/uefi/protocols/graphics_output.h"
#include "platform/uefi/types.h"

// Where an image goes. The offsets that come with it count from the edges that it names.
enum class ImagePlacement : uint32_t {
  kLeftTop = 0,
  kCenterTop = 1,
  kRightTop = 2,
  kRightCenter = 3,
  kRightBottom = 4,
  kCenterBottom = 5,
  kLeftBottom = 6,
  kLeftCenter = 7,
  kCenter = 8,
  kAbsolute = 9,
};

// The one kind of text that ShowPostTextEx takes.
inline constexpr uint32_t kPostTextAtCursor = 1;

// A message box type is one button style, ORed with one alignment of the message.
inline constexpr uint32_t kBoxNoButtons = 0;
inline constexpr uint32_t kBoxOk = 1;
inline constexpr uint32_t kBoxOkCancel = 2;
inline constexpr uint32_t kBoxYesNo = 3;
inline constexpr uint32_t kBoxOptions = 4;
inline constexpr uint32_t kBoxProgress = 5;
inline constexpr uint32_t kBoxAlignLeft = 0x10;
inline constexpr uint32_t kBoxAlignRight = 0x20;

enum class ProgressAction : uint8_t { kCreate = 1, kUpdate = 2, kClose = 3 };

enum class PostMenuItemKind : uint8_t {
  kNormal = 0,
  kGreyed = 1,       // Shown, never selected.
  kHidden = 2,       // Not shown; its hot key still chooses it.
  kHiddenAbort = 3,  // Not shown; its hot key leaves the menu.
};

struct POST_MENU_ITEM {
  static constexpr uint16_t kSeparator = 0;
  static constexpr uint16_t kNoText = 1;

  uint16_t text = kSeparator;  // A string id of the menu's package, or one of the above.
  HOT_KEY hot_key;
  void(EFIAPI* on_chosen)(void* context, void* menu, uint16_t* index) = nullptr;
  void* context = nullptr;
  PostMenuItemKind kind = PostMenuItemKind::kNormal;
};
static_assert(sizeof(POST_MENU_ITEM) == 40);
static_assert(offsetof(POST_MENU_ITEM, kind) == 32);

enum class TextBoxFilter : uint8_t {
  kNone = 0,
  kDigits = 1,
  kLetters = 2,
  kLettersAndDigits = 3,
  kCallerDecides = 4,
};

struct TEXT_BOX_ITEM {
  uint16_t label = 0;
  uint8_t max_length = 0;
  TextBoxFilter filter = TextBoxFilter::kNone;
  uint8_t masked = 0;
  char16_t* text = nullptr;  // Room for max_length + 1 characters.
};
static_assert(sizeof(TEXT_BOX_ITEM) == 16);

// Tells whether a field takes the character.
using TextBoxKeyFilter = bool(EFIAPI*)(uint16_t field, char16_t character, const char16_t* text);

struct POST_SCREEN_SERVICES_PROTOCOL {
  static constexpr EFI_GUID kGuid = "8A91B1E1-56C7-4ADC-ABEB-1C2CA1729EFF"_guid;

  EFI_STATUS(EFIAPI* RunPostAndBoot)();
  EFI_STATUS(EFIAPI* ShowPostText)(const char16_t* text);
  EFI_STATUS(EFIAPI* ShowPostTextEx)(const char16_t* text, uint32_t kind);
  EFI_STATUS(EFIAPI* DrawTextImage)(const char16_t* text, uint64_t x, uint64_t y,
                                    ImagePlacement placement,
                                    EFI_GRAPHICS_OUTPUT_BLT_PIXEL foreground,
                                    EFI_GRAPHICS_OUTPUT_BLT_PIXEL background);
  EFI_STATUS(EFIAPI* ShowMessageBox)(const char16_t* title, const char16_t* message,
                                     uint32_t box_type, uint8_t* choice);
  EFI_STATUS(EFIAPI* ShowTextPostScreen)();
  EFI_STATUS(EFIAPI* SetPostCursor)(uint64_t column, uint64_t row);
  EFI_STATUS(EFIAPI* GetPostCursor)(uint64_t* column, uint64_t* row);
  EFI_STATUS(EFIAPI* BeginProgressBar)(uint64_t x, uint64_t y, uint64_t width, uint64_t height,
                                       uint64_t steps);
  EFI_STATUS(EFIAPI* AdvanceProgressBar)();
  uint32_t(EFIAPI* QueryEngineState)(uint64_t, uint64_t, uint64_t, uint64_t);
  EFI_STATUS(EFIAPI* ShowInfoBox)(const char16_t* title, const char16_t* message, uint64_t seconds,
                                  EFI_EVENT* close_event);
  EFI_STATUS(EFIAPI* SetPostAttribute)(uint8_t attribute);
  EFI_STATUS(EFIAPI* ShowPostMenu)(EFI_HII_HANDLE texts, uint16_t title, uint16_t help,
                                   POST_MENU_ITEM* items, uint16_t count, uint16_t* selection);
  EFI_STATUS(EFIAPI* ShowMessageBoxEx)(const char16_t* title, const char16_t* message,
                                       const char16_t* legend, uint32_t box_flags,
                                       uint32_t box_type, const uint16_t* options,
                                       uint64_t option_count, const HOT_KEY* keys,
                                       uint64_t key_count, uint8_t* choice, HOT_KEY* key);
  EFI_STATUS(EFIAPI* ShowProgressPopup)(ProgressAction action, const char16_t* title,
                                        const char16_t* message, const char16_t* legend,
                                        uint64_t percent, void** handle, HOT_KEY* key);
  EFI_STATUS(EFIAPI* GetPostAttribute)(uint8_t* attribute);
  EFI_STATUS(EFIAPI* ShowTextBox)(EFI_HII_HANDLE texts, uint16_t title, TEXT_BOX_ITEM* items,
                                  uint16_t count, TextBoxKeyFilter filter);
};
static_assert(sizeof(POST_SCREEN_SERVICES_PROTOCOL) == 18 * sizeof(void*));

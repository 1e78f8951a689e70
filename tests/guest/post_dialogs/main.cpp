// Shows each dialog of the POST services in turn, as another driver would, and logs the answers.

#include "board/qemu/serial_log.h"
#include "platform/hii/strings.h"
#include "platform/protocols/post_screen_services.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/hii_database.h"
#include "tests/guest_support/guest_strings.h"

namespace {

using Services = POST_SCREEN_SERVICES_PROTOCOL;
using board::LogLine;

// Text boxes and menus take string ids instead of texts, so each text is first added as a new
// string. This needs the registration at the start of ImageMain.
uint16_t Text(std::u16string_view text) { return NewStringAllLanguages(EngineHiiHandle(), text); }

void AskQuestions(const Services& post) {
  uint8_t choice = 0;
  post.ShowMessageBox(u"Add-in card", u"The array is degraded.\r\nRebuild it now?", kBoxYesNo,
                      &choice);
  LogLine("message box: choice %d", choice);

  // The box has no buttons, so this one key is passed as its way out. The answer comes back in
  // key, which is why the log shows the scan code and not the choice.
  const HOT_KEY help_key{.scan_code = SCAN_F1};
  HOT_KEY key;
  post.ShowMessageBoxEx(u"Warning", u"The processor fan has stopped.", u"F1: go on", 4,
                        kBoxNoButtons, nullptr, 0, &help_key, 1, &choice, &key);
  LogLine("extended box: scan code %d", key.scan_code);
}

void ShowProgress(const Services& post) {
  const char16_t* message = u"Rebuilding the array onto the spare drive";
  // Filled in by kCreate and handed back to each update and to the close, so all of them mean the
  // same popup.
  void* box = nullptr;
  post.ShowProgressPopup(ProgressAction::kCreate, u"Rebuild", message, u"Esc: stop", 0, &box,
                         nullptr);
  // Stays at 50 and keeps updating until an update reports Esc, so this dialog waits for a key
  // press.
  for (HOT_KEY key; key.scan_code != SCAN_ESC;) {
    post.ShowProgressPopup(ProgressAction::kUpdate, nullptr, message, nullptr, 50, &box, &key);
  }
  post.ShowProgressPopup(ProgressAction::kClose, nullptr, nullptr, nullptr, 0, &box, nullptr);
}

void AskForTexts(const Services& post) {
  // Each array has one character more than its item's max_length, for the terminator: 5 for 4
  // digits and 13 for 12 characters. Change them together.
  char16_t number[5] = {};
  char16_t secret[13] = {};
  TEXT_BOX_ITEM items[] = {
      {.label = Text(u"Array number"),
       .max_length = 4,
       .filter = TextBoxFilter::kDigits,
       .text = number},
      {.label = Text(u"Passphrase"), .max_length = 12, .masked = 1, .text = secret},
  };
  const EFI_STATUS status =
      post.ShowTextBox(EngineHiiHandle(), Text(u"Unlock array"), items, 2, nullptr);
  // Logs the number but not the passphrase.
  LogLine("text box: %r, number %s", status, number);
}

// Bound to F5 in the menu below. The line in the log is the sign that the item's key works though
// the item is hidden.
void EFIAPI OnHiddenItem(void*, void*, uint16_t*) { LogLine("hidden item ran"); }

void ShowMenu(const Services& post) {
  POST_MENU_ITEM items[] = {
      {.text = Text(u"Alpha")},
      {Text(u"Bravo"), {.scan_code = SCAN_F5}, OnHiddenItem, nullptr, PostMenuItemKind::kHidden},
      {.text = POST_MENU_ITEM::kSeparator},
      {.text = Text(u"Charlie")},
  };
  // Counted from 0 over the whole array, with the hidden item and the separator included, 3 is
  // Charlie.
  uint16_t selection = 3;
  const EFI_STATUS status =
      post.ShowPostMenu(EngineHiiHandle(), Text(u"Choose an array"),
                        Text(u"Enter: choose\r\nEsc: leave"), items, 4, &selection);
  LogLine("menu: %r, item %d", status, selection);
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE image) {
  RETURN_IF_FAILED(RegisterGuestStrings(image));
  const Services& post = *LocateProtocol<Services>();

  AskQuestions(post);
  ShowProgress(post);
  AskForTexts(post);
  ShowMenu(post);
  post.ShowInfoBox(u"Add-in card", u"All arrays are ready.", 1, nullptr);
  // Never returns, so the caller does not get control back while the last box is on the screen.
  for (;;) StallMs(1000);
}

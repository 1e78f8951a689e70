#include "gui/setup/dialogs/post_dialogs.h"

#include <algorithm>

#include "gui/setup/dialogs/list_popup.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/dialogs/progress_popup.h"
#include "platform/uefi/tables.h"

namespace setup {
namespace {

// A box type may also carry the alignment of a text box.
constexpr uint32_t kButtonStyleMask = 0x0F;

bool IsOffered(const POST_MENU_ITEM& item) {
  return item.text != POST_MENU_ITEM::kNoText && item.text != POST_MENU_ITEM::kSeparator &&
         item.kind != PostMenuItemKind::kHidden && item.kind != PostMenuItemKind::kHiddenAbort;
}

}  // namespace

EFI_STATUS EFIAPI GuiMessageBoxStrings(const char16_t* title, const char16_t* message,
                                       uint32_t box_type, uint8_t* choice) {
  const ConfirmResult answer = GuiMessageBox(title, message, box_type & kButtonStyleMask);
  if (choice) *choice = static_cast<uint8_t>(answer);
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI GuiPostMenu(EFI_HII_HANDLE texts, uint16_t title, uint16_t help,
                              POST_MENU_ITEM* items, uint16_t count, uint16_t* selection) {
  if (!items || !selection) return EFI_INVALID_PARAMETER;
  if (!texts) texts = EngineHiiHandle();

  std::vector<std::u16string> rows;
  std::vector<bool> greyed;
  std::vector<uint16_t> item_of_row;
  for (uint16_t index = 0; index < count; ++index) {
    if (!IsOffered(items[index])) continue;
    rows.push_back(GetLocalizedString(texts, items[index].text));
    greyed.push_back(items[index].kind == PostMenuItemKind::kGreyed);
    item_of_row.push_back(index);
  }
  // A list of greyed rows only has nothing to choose.
  if (std::find(greyed.begin(), greyed.end(), false) == greyed.end()) rows.clear();

  const std::optional<size_t> row =
      RunListPopup(GetLocalizedString(texts, title), GetLocalizedString(texts, help), rows, greyed);
  if (!row) return EFI_INVALID_PARAMETER;
  *selection = item_of_row[*row];
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI GuiProgressPopup(ProgressAction action, const char16_t* title,
                                   const char16_t* message, const char16_t* /*legend*/,
                                   uint64_t percent, void** handle, HOT_KEY* /*key*/) {
  if (!SystemTable().ConOut) return EFI_NOT_READY;
  switch (action) {
    case ProgressAction::kCreate: OpenProgressPopup(title, message, percent); break;
    case ProgressAction::kUpdate:
      if (!handle) return EFI_INVALID_PARAMETER;
      UpdateProgressPopup(title, message, percent);
      break;
    case ProgressAction::kClose: CloseProgressPopup(); break;
  }
  return EFI_SUCCESS;
}

}  // namespace setup

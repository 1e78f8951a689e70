#include "gui/setup/dialogs/list_popup.h"

#include "gui/setup/dialogs/dialog.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/toolkit/widgets/list_box.h"
#include "resources/strings/common.h"
#include "resources/strings/dialogs.h"

namespace setup {
namespace {

enum Link : LinkId { kRows = dialog::kFirstOwnLink };

constexpr LayoutRow kHelpLook[] = {{PropTextColor, theme::kTextSecondary}};

constexpr ItemRow ListPopup[] = {
    dialog::kRoot,
    dialog::kScrim,
    dialog::Band(179, 460),
    dialog::Title({256, 189, 512}),
    dialog::Text({256, 222, 512}, 0, kHelpLook),
    dialog::Rule(256, 290, 512),
    dialog::List(kRows, {256, 296, 512, 276}),
    dialog::Button(dialog::kAccept, str::Ok, 498, 594),
    dialog::Button(dialog::kCancel, str::Cancel, 638, 594),
};

constexpr ItemRow kPlainList[] = {
    dialog::kRoot,
    dialog::kScrim,
    dialog::Band(229, 410),
    dialog::Title({256, 239, 512}),
    dialog::Rule(256, 270, 512),
    dialog::List(kRows, {256, 276, 512, 300}),
    dialog::Button(dialog::kCancel, str::Cancel, 638, 594),
};

std::optional<size_t> WaitForChoice(Dialog& popup, const std::vector<std::u16string>& rows,
                                    const std::vector<bool>& greyed = {}) {
  popup.SetRows(kRows, rows);
  const auto choose = [&popup, &greyed] {
    const auto* list = popup.Node(kRows).WidgetAs<toolkit::CListBox>();
    const size_t row = list ? list->GetFocusedRow() : 0;
    if (row < greyed.size() && greyed[row]) return;  // Shown, but never chosen.
    popup.Accept();
  };
  popup.Node(kRows).item.on_activate = choose;
  if (PageNode* ok = FindNodeById(popup.Root(), dialog::kAccept)) ok->item.on_activate = choose;
  if (!popup.Run(kRows)) return std::nullopt;
  const auto* list = popup.Node(kRows).WidgetAs<toolkit::CListBox>();
  if (!list || list->GetRowCount() == 0) return std::nullopt;
  return list->GetFocusedRow();
}

}  // namespace

std::optional<size_t> RunListPopup(const DialogText& title, const DialogText& help,
                                   const std::vector<std::u16string>& rows,
                                   const std::vector<bool>& greyed) {
  if (rows.empty()) {
    ShowError(str::NoValidFile);
    return std::nullopt;
  }
  Dialog popup{ListPopup};
  popup.SetText(dialog::kTitle, title.text.empty() ? DialogText{str::SelectFileSystem} : title);
  popup.SetText(dialog::kText, help);
  return WaitForChoice(popup, rows, greyed);
}

std::optional<size_t> ChooseFromList(const DialogText& title,
                                     const std::vector<std::u16string>& rows) {
  Dialog popup{kPlainList};
  popup.SetText(dialog::kTitle, title);
  return WaitForChoice(popup, rows);
}

}  // namespace setup

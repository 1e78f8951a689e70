#include "gui/setup/saving/save_review.h"

#include "gui/setup/dialogs/dialog.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/saving/change_log.h"
#include "gui/setup/saving/save_setup.h"
#include "gui/setup/saving/setting_texts.h"
#include "platform/base/format.h"
#include "resources/strings/common.h"
#include "resources/strings/confirmations.h"
#include "resources/strings/dialogs.h"

namespace setup {
namespace {

enum Link : LinkId { kChanges = dialog::kFirstOwnLink };

constexpr ItemRow kChangeList[] = {
    dialog::kRoot,
    dialog::kScrim,
    dialog::Band(229, 410),
    dialog::Title({256, 239, 512}),
    dialog::Text({256, 272, 512}),
    dialog::Rule(256, 316, 512),
    dialog::List(kChanges, {256, 324, 512, 240}),
    dialog::Button(dialog::kAccept, str::Ok, 498, 594),
    dialog::Button(dialog::kCancel, str::Cancel, 638, 594),
};

void Fill(Dialog& page, const DialogText& title, const DialogText& text,
          std::vector<std::u16string> lines) {
  if (lines.empty()) lines.push_back(GetLocalizedString(str::NoChanges));
  page.SetText(dialog::kTitle, title);
  page.SetText(dialog::kText, text);
  page.SetRows(kChanges, lines);
}

}  // namespace

void OpenSaveReview() {
  FlushPendingEdits();
  const std::vector<std::u16string> changes = CollectChanges();
  AppendToChangeLog(changes);

  Dialog review{kChangeList};
  Fill(review, str::SaveAndReset, str::AskSaveAndReset, changes);
  if (!review.Run(dialog::kAccept) || !SaveSetup()) return;

  // Only now, so that the log never tells of changes that were not saved.
  if (const EFI_STATUS status = StoreChangeLog(); Failed(status)) {
    ShowError(FormatString(GetLocalizedString(str::ChangeLogFailed), status));
  }
  LeaveSetupAndReset();
}

void OpenLastModified() {
  Dialog page{kChangeList};
  RemoveItemRow(page.Root(), dialog::kAccept);
  Fill(page, str::LastModifiedTitle, str::LastModifiedText, ReadChangeLog());
  page.Run(dialog::kCancel);
}

}  // namespace setup

#include "gui/setup/saving/save_review.h"

#include <algorithm>
#include <utility>
#include <vector>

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

// One sentence for each form, naming its settings.
std::u16string DescribeNotKept(const std::vector<ReviewedChange>& not_kept) {
  std::vector<std::pair<std::u16string, std::u16string>> by_form;
  for (const ReviewedChange& change : not_kept) {
    const std::u16string prompt = SettingPrompt(*change.question);
    const auto form = std::ranges::find(by_form, change.form_title,
                                        &std::pair<std::u16string, std::u16string>::first);
    if (form == by_form.end()) {
      by_form.emplace_back(change.form_title, prompt);
    } else {
      form->second.append(u", ").append(prompt);
    }
  }
  std::u16string text;
  for (const auto& [form, prompts] : by_form) {
    if (!text.empty()) text.append(u"\r\n");
    text.append(FormatString(GetLocalizedString(str::SettingsNotKept), form, prompts));
  }
  return text;
}

}  // namespace

void OpenSaveReview() {
  FlushPendingEdits();
  const std::vector<ReviewedChange> changes = CollectReviewedChanges();
  AppendToChangeLog(changes);

  std::vector<std::u16string> lines;
  for (const ReviewedChange& change : changes) lines.push_back(change.line);
  Dialog review{kChangeList};
  Fill(review, str::SaveAndReset, str::AskSaveAndReset, std::move(lines));
  if (!review.Run(dialog::kAccept) || !SaveSetup()) return;

  // Only now, so that the log never tells of changes that were not saved. A driver may answer a
  // save with success and still not keep what it was handed: what it holds afterwards tells.
  const std::vector<ReviewedChange> not_kept = FindChangesNotKept(changes);
  if (const EFI_STATUS status = StoreChangeLog(not_kept); Failed(status)) {
    ShowError(FormatString(GetLocalizedString(str::ChangeLogFailed), status));
  }
  if (!not_kept.empty()) ShowMessage(str::SettingsNotKeptTitle, DescribeNotKept(not_kept));
  LeaveSetupAndReset();
}

void OpenLastModified() {
  Dialog page{kChangeList};
  RemoveItemRow(page.Root(), dialog::kAccept);
  Fill(page, str::LastModifiedTitle, str::LastModifiedText, ReadChangeLog());
  page.Run(dialog::kCancel);
}

}  // namespace setup

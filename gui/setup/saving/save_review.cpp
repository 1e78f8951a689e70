#include "gui/setup/saving/save_review.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "forms/binding/formset_table.h"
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

// A setting that its driver did not keep, by the names that the user knows it by.
struct NamedSetting {
  std::u16string form_title;
  std::u16string prompt;
};

// One sentence for each form, naming its settings.
std::u16string DescribeNotKept(const std::vector<NamedSetting>& not_kept) {
  std::vector<std::pair<std::u16string, std::u16string>> by_form;
  for (const auto& [form_title, prompt] : not_kept) {
    const auto form =
        std::ranges::find(by_form, form_title, &std::pair<std::u16string, std::u16string>::first);
    if (form == by_form.end()) {
      by_form.emplace_back(form_title, prompt);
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

// A value that its driver has taken already stays with the driver whatever the user does here.
std::u16string ReviewRow(const ReviewedChange& change) {
  if (!change.taken_by_driver) return change.line;
  return FormatString(GetLocalizedString(str::TakenByDriver), change.line);
}

}  // namespace

void OpenSaveReview() {
  FlushPendingEdits();
  const std::vector<ReviewedChange> changes = CollectReviewedChanges();
  const bool logged = AppendToChangeLog(changes);

  std::vector<std::u16string> lines;
  for (const ReviewedChange& change : changes) lines.push_back(ReviewRow(change));
  Dialog review{kChangeList};
  Fill(review, str::SaveAndReset, str::AskSaveAndReset, std::move(lines));
  if (!review.Run(dialog::kAccept)) return;
  if (!SaveSetup()) {
    // What the failed save did store, the next review lists again.
    if (logged) DropLastChangeLogBlock();
    return;
  }

  // Only now, so that the log never tells of changes that were not saved. A driver may answer a
  // save with success and still not keep what it was handed: what it holds afterwards tells.
  std::vector<NamedSetting> named;
  std::vector<ReviewedChange> read_back = changes;
  const std::vector<ReviewedChange> not_kept = ReadBackSavedChanges(read_back);
  for (const ReviewedChange& change : not_kept) {
    named.push_back({change.form_title, SettingPrompt(*change.question)});
  }
  if (const EFI_STATUS status = StoreChangeLog(read_back, not_kept); Failed(status)) {
    ShowError(FormatString(GetLocalizedString(str::ChangeLogFailed), status));
  }
  if (!named.empty()) ShowMessage(str::SettingsNotKeptTitle, DescribeNotKept(named));
  LeaveSetupAndReset();
}

void ReadBackLastSave() {
  if (forms::ActiveSendForm()) return;
  std::vector<NamedSetting> named;
  for (SavedSetting& setting : ConfirmLastSave()) {
    named.push_back({std::move(setting.form_title), std::move(setting.prompt)});
  }
  if (named.empty()) return;
  ShowMessage(str::SettingsNotKeptTitle,
              GetLocalizedString(str::NotKeptAfterRestart) + u"\r\n" + DescribeNotKept(named));
}

void OpenLastModified() {
  Dialog page{kChangeList};
  RemoveItemRow(page.Root(), dialog::kAccept);
  Fill(page, str::LastModifiedTitle, str::LastModifiedText, ReadChangeLog());
  page.Run(dialog::kCancel);
}

}  // namespace setup

#include "gui/setup/saving/save_review.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/binding/formset_table.h"
#include "gui/setup/dialogs/dialog.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/saving/change_log.h"
#include "gui/setup/saving/kept_settings.h"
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

// A setting of another driver's form, by the names that the user knows it by.
struct NamedSetting {
  std::u16string form_title;
  std::u16string prompt;
};

NamedSetting NameOf(const ReviewedChange& change) {
  return {change.form_title, SettingPrompt(*change.question)};
}

NamedSetting NameOf(const SavedSetting& setting) { return {setting.form_title, setting.prompt}; }

// One sentence for each form, naming each of its settings once, however many reviews listed it;
// nothing for none.
template <typename Setting>
std::u16string Describe(EFI_STRING_ID sentence, const std::vector<Setting>& settings) {
  struct Form {
    std::u16string title;
    std::vector<std::u16string> prompts;
  };
  std::vector<Form> forms;
  for (const Setting& setting : settings) {
    auto [form_title, prompt] = NameOf(setting);
    auto form = std::ranges::find(forms, form_title, &Form::title);
    if (form == forms.end()) form = forms.insert(form, {std::move(form_title), {}});
    if (std::ranges::count(form->prompts, prompt) == 0) form->prompts.push_back(std::move(prompt));
  }
  std::u16string text;
  for (const Form& form : forms) {
    if (!text.empty()) text.append(u"\r\n");
    std::u16string prompts;
    for (const std::u16string& prompt : form.prompts) {
      if (!prompts.empty()) prompts.append(u", ");
      prompts.append(prompt);
    }
    text.append(FormatString(GetLocalizedString(sentence), form.title, prompts));
  }
  return text;
}

void Tell(EFI_STRING_ID title, std::u16string_view opening, const std::u16string& sentences) {
  if (sentences.empty()) return;
  std::u16string text{opening};
  if (!text.empty()) text.append(u"\r\n");
  ShowMessage(title, text + sentences);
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
  const BootOptionImages options_before = ReadBootOptionImages();
  if (!SaveSetup([&changes] { RecordChangeLogBeforeSave(changes); })) {
    // What the failed save did store, the next review lists again.
    if (logged) DropLastChangeLogBlock();
    ForgetChangeLogBeforeSave();
    return;
  }

  // Only now, so that the log never tells of changes that were not saved. A driver may answer a
  // save with success and still not keep what it was handed: what it holds afterwards tells.
  std::vector<ReviewedChange> read_back = changes;
  const SaveReadBack found = ReadBackSavedChanges(read_back, options_before);
  std::vector<ReviewedChange> dropped = found.not_kept;
  dropped.insert(dropped.end(), found.not_shown_back.begin(), found.not_shown_back.end());
  if (const EFI_STATUS status = StoreChangeLog(read_back, dropped); Failed(status)) {
    ShowError(FormatString(GetLocalizedString(str::ChangeLogFailed), status));
  }
  Tell(str::SettingsNotKeptTitle, {}, Describe(str::SettingsNotKept, found.not_kept));
  Tell(str::SettingsNotReadBackTitle, {},
       Describe(str::SettingsNotShownBack, found.not_shown_back));
  LeaveSetupAndReset();
}

void ReadBackLastSave() {
  if (forms::ActiveSendForm()) return;
  const LastSaveReadBack last = ConfirmLastSave();
  Tell(str::SettingsNotKeptTitle, GetLocalizedString(str::NotKeptAfterRestart),
       Describe(str::SettingsNotKept, last.not_kept));
  Tell(str::SettingsNotReadBackTitle, {}, Describe(str::SettingsNotReadBack, last.not_read_back));
}

void OpenLastModified() {
  Dialog page{kChangeList};
  RemoveItemRow(page.Root(), dialog::kAccept);
  Fill(page, str::LastModifiedTitle, str::LastModifiedText, ReadChangeLog());
  page.Run(dialog::kCancel);
}

}  // namespace setup

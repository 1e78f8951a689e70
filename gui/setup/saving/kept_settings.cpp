#include "gui/setup/saving/kept_settings.h"

#include <algorithm>

#include "forms/model/setup_model.h"
#include "forms/questions/callbacks.h"
#include "forms/questions/control_value.h"
#include "forms/values/submitted_texts.h"
#include "forms/values/value_cache.h"
#include "platform/base/text.h"

namespace setup {
namespace {

using forms::SETUP_CONTROL;

const SETUP_CONTROL* FindSetting(const SavedSetting& setting) {
  for (const forms::SETUP_PAGE& page : forms::PageList()) {
    if (!page.IsBound() || forms::FormsetKeyOf(page).guid != setting.formset) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      if (control.question_id == setting.question_id && forms::HasStoredValue(control)) {
        return &control;
      }
    }
  }
  return nullptr;
}

// A text ends at its terminator, whatever the rest of its field holds.
bool HoldsSaved(const SavedSetting& setting) {
  const SETUP_CONTROL* const control = FindSetting(setting);
  if (control == nullptr) return false;
  const Bytes now = SettingField(*control, forms::CurrentValues());
  if (control->type == forms::CONTROL_TYPE_STRING) {
    return Ucs2FromBytes(now) == Ucs2FromBytes(setting.field);
  }
  return now == setting.field;
}

}  // namespace

std::vector<ReviewedChange> ReadBackSavedChanges(std::vector<ReviewedChange>& changes) {
  const auto reads_as_listed = [](const ReviewedChange& change) {
    return SettingValueText(*change.question, forms::CurrentValues()) == change.new_text;
  };
  std::vector<ReviewedChange*> to_read;
  std::vector<bool> held;
  for (ReviewedChange& change : changes) {
    if (!change.question || forms::DriverTookHandedText(change.question->variable_index)) continue;
    to_read.push_back(&change);
    held.push_back(reads_as_listed(change));
  }

  // Each form once: the links that the user followed into it first, then any other.
  std::vector<uint16_t> pages_read;
  for (const ReviewedChange* const first : to_read) {
    const uint16_t page_id = first->question->page_id;
    if (std::ranges::count(pages_read, page_id) != 0) continue;
    pages_read.push_back(page_id);
    std::vector<forms::FormLink> links = first->links;
    if (const forms::SETUP_PAGE* const page = forms::GetPageByIndex(page_id)) {
      for (const forms::FormLink& link : forms::LinksInto(*page)) {
        if (std::ranges::count(links, link) == 0) links.push_back(link);
      }
    }
    for (ReviewedChange* const change : to_read) {
      if (change->question->page_id == page_id) change->links.clear();
    }
    for (const forms::FormLink& named : links) {
      const SETUP_CONTROL* const link = forms::FindLink(named);
      if (link == nullptr) continue;
      forms::TellLinkFollowed(SETUP_CONTROL{*link});
      for (size_t i = 0; i < to_read.size(); ++i) {
        if (to_read[i]->question->page_id != page_id || !reads_as_listed(*to_read[i])) continue;
        to_read[i]->links.push_back(named);
        held[i] = true;
      }
    }
  }

  std::vector<ReviewedChange> not_kept;
  for (size_t i = 0; i < to_read.size(); ++i) {
    if (!held[i]) not_kept.push_back(*to_read[i]);
  }
  return not_kept;
}

std::optional<SavedSetting> SettingToConfirm(const ReviewedChange& change) {
  if (!change.question || forms::DriverTookHandedText(change.question->variable_index)) {
    return std::nullopt;
  }
  return SavedSetting{.formset = change.formset,
                      .question_id = change.question->question_id,
                      .field = change.new_field,
                      .links = change.links,
                      .form_title = change.form_title,
                      .prompt = SettingPrompt(*change.question)};
}

bool IsHeldAsSaved(const SavedSetting& setting) {
  if (HoldsSaved(setting)) return true;
  for (const forms::FormLink& named : setting.links) {
    const SETUP_CONTROL* const link = forms::FindLink(named);
    if (link == nullptr) continue;
    // The driver may rebuild its forms when it is told.
    forms::TellLinkFollowed(SETUP_CONTROL{*link});
    if (HoldsSaved(setting)) return true;
  }
  return false;
}

}  // namespace setup

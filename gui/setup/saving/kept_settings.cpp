/*
 * Finds out whether drivers kept what a save handed them, by comparing their answers with the
 * reviewed changes. The boot options are read before the save and again after it;
 * ReadBackSavedChanges uses the difference to recognize texts that became options, and reads the
 * other settings from the current values, directly and after each link is told. SettingToConfirm
 * turns a change into names that can be looked up after the restart, where ReadSavedSetting and
 * then HeldThroughLinks repeat the check. Telling a link may rebuild the forms, so controls are
 * looked up anew after it and no pointer to one is kept across it.
 */
#include "gui/setup/saving/kept_settings.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "forms/ifr/question.h"
#include "forms/model/setup_model.h"
#include "forms/questions/callbacks.h"
#include "forms/questions/control_value.h"
#include "forms/values/submitted_texts.h"
#include "forms/values/value_cache.h"
#include "platform/base/text.h"
#include "platform/uefi/load_option.h"
#include "platform/uefi/variable.h"
#include "platform/variables/global_variables.h"

namespace setup {
namespace {

using forms::SETUP_CONTROL;

// Gives the first match on a bound page, or null. The pointer leads into the page list, so it must
// not be used after a driver has been told of a link.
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
bool HoldsSaved(const SETUP_CONTROL& control, const SavedSetting& setting) {
  const Bytes now = SettingField(control, forms::CurrentValues());
  if (control.type == forms::CONTROL_TYPE_STRING) {
    return Ucs2FromBytes(now) == Ucs2FromBytes(setting.field);
  }
  // Other types have no terminator to stop at, so every byte of the field counts.
  return now == setting.field;
}

// Dereferences `question`, so callers must first rule out changes without one.
bool IsHandedTextTaken(const ReviewedChange& change) {
  const SETUP_CONTROL& question = *change.question;
  return question.type == forms::CONTROL_TYPE_STRING &&
         forms::DriverTookHandedText(question.variable_index, forms::GetQuestionOffset(question));
}

// The payload is the text, and at most a terminator after it.
bool IsWholeText(ByteSpan payload, ByteSpan text, size_t terminator) {
  // With a terminator of 1, a text of 4 bytes matches a payload of 4, or of 5 whose last byte is
  // zero. A payload of 6 is left uncut and fails the comparison below.
  if (payload.size() == text.size() + terminator) {
    const ByteSpan end = payload.subspan(text.size());
    if (std::ranges::any_of(end, [](uint8_t byte) { return byte != 0; })) return false;
    payload = payload.first(text.size());
  }
  return SameBytes(payload, text);
}

// A node that holds a text holds it whole: a URI as ASCII, a file's path as UCS-2.
bool NodeHoldsText(const DevicePathNode& node, std::u16string_view text) {
  switch (node.kind) {
    case NodeKind::kUri: {
      // Narrowing would cut such characters down to other ones: 0x0141 would become 0x41 and match
      // an "A".
      if (std::ranges::any_of(text, [](char16_t c) { return c == 0 || c > 0x7F; })) return false;
      const std::string ascii{text.begin(), text.end()};
      return IsWholeText(node.payload, BytesOfElements(ascii), 1);
    }
    case NodeKind::kFilePath:
      return IsWholeText(node.payload, BytesOfElements(text), sizeof(char16_t));
    default: return false;
  }
}

// The places of an option that hold the text.
std::vector<size_t> PlacesHolding(ByteSpan image, std::u16string_view text) {
  std::vector<size_t> places;
  const std::optional<LoadOption> option = ParseLoadOption(image);
  // Without the test for a blank text, an empty one would match an option with an empty
  // description.
  if (!option || Trim(text).empty()) return places;
  if (option->description == text) places.push_back(0);
  const std::vector<DevicePathNode> nodes = option->path.Nodes();
  for (size_t i = 0; i < nodes.size(); ++i) {
    // Shifted by one, as 0 stands for the description: a match in the first node is place 1.
    if (NodeHoldsText(nodes[i], text)) places.push_back(i + 1);
  }
  return places;
}

}  // namespace

BootOptionImages ReadBootOptionImages() {
  BootOptionImages images;
  for (const std::u16string& name : ListVariableNames(kGlobalVariableGuid)) {
    const std::optional<uint16_t> number = ParseOptionVariableName(u"Boot", name);
    if (!number) continue;
    // A variable that cannot be read is left out, just as if it did not exist.
    if (auto image = ReadVariableAlloc({name, kGlobalVariableGuid})) images[*number] = *image;
  }
  return images;
}

bool OptionHoldsText(ByteSpan image, std::u16string_view text) {
  return !PlacesHolding(image, text).empty();
}

// With options 0 and 1 before, and 0 unchanged, 1 changed and 3 new after, `made_` holds 1 and 3.
// Options that the save deleted are not looked at.
OptionsMadeBySave::OptionsMadeBySave(const BootOptionImages& before,
                                     const BootOptionImages& after) {
  for (const auto& [number, image] : after) {
    const auto old = before.find(number);
    if (old == before.end() || old->second != image) made_.emplace_back(number, image);
  }
}

// Each successful call uses up a place, so ask once per text handed over. If one option holds a
// text as its description and in one node, two calls with that text succeed and a third fails.
bool OptionsMadeBySave::Claim(std::u16string_view text) {
  for (const auto& [number, image] : made_) {
    for (const size_t index : PlacesHolding(image, text)) {
      const Place place{number, index};
      if (std::ranges::count(claimed_, place) != 0) continue;
      claimed_.push_back(place);
      return true;
    }
  }
  return false;
}

SaveReadBack ReadBackSavedChanges(std::vector<ReviewedChange>& changes,
                                  const BootOptionImages& options_before) {
  const auto reads_as_listed = [](const ReviewedChange& change) {
    return SettingValueText(*change.question, forms::CurrentValues()) == change.new_text;
  };
  SaveReadBack result;
  // Before any driver is told of a link, as telling it reads its stores again.
  const BootOptionImages options_after = ReadBootOptionImages();
  OptionsMadeBySave made{options_before, options_after};
  std::set<uint32_t> acted_on;
  // Runs over the whole list before the next loop starts, since a text late in the list can settle
  // the store of a setting listed earlier. Claim is tested last because it takes a place, which
  // only a text that its driver took may do.
  for (ReviewedChange& change : changes) {
    if (!change.question || !IsHandedTextTaken(change) ||
        !made.Claim(Ucs2FromBytes(change.new_field))) {
      continue;
    }
    change.store_acted_on = true;
    acted_on.insert(change.question->variable_index);
  }
  std::vector<ReviewedChange*> to_read;
  std::vector<bool> held;
  for (ReviewedChange& change : changes) {
    if (!change.question || change.store_acted_on) continue;
    // Tested before the store is: if a driver took two texts of one store and only the first
    // became an option, the second is still reported here, while the store's other settings count
    // as acted on.
    if (IsHandedTextTaken(change)) {
      result.not_shown_back.push_back(change);
    } else if (acted_on.contains(change.question->variable_index)) {
      // Such a driver answers its own defaults for the rest of the store.
      change.store_acted_on = true;
    } else {
      // Points into `changes`, which must not grow or shrink from here on. `held` runs parallel to
      // this list, index by index.
      to_read.push_back(&change);
      held.push_back(reads_as_listed(change));
    }
  }

  // Each form once: the links that the user followed into it first, then every other one.
  std::vector<uint16_t> pages_read;
  for (const ReviewedChange* const first : to_read) {
    const uint16_t page_id = first->question->page_id;
    if (std::ranges::count(pages_read, page_id) != 0) continue;
    pages_read.push_back(page_id);
    // A copy, because the loop below clears the links of every change on this page, those of
    // `first` included.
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
      // Handed over as a copy, since the driver may rebuild the forms and with them the control
      // that `link` points to.
      forms::TellLinkFollowed(SETUP_CONTROL{*link});
      for (size_t i = 0; i < to_read.size(); ++i) {
        // All changes of the page are read again after each link, and one that has read as listed
        // stays held. A value that differs at first and after link 1 but matches after link 2 is
        // kept, with link 2 alone in its `links`.
        if (to_read[i]->question->page_id != page_id || !reads_as_listed(*to_read[i])) continue;
        to_read[i]->links.push_back(named);
        held[i] = true;
      }
    }
  }

  for (size_t i = 0; i < to_read.size(); ++i) {
    // Reached by a value that matched neither at the first reading nor after any link.
    if (!held[i]) result.not_kept.push_back(*to_read[i]);
  }
  return result;
}

std::optional<SavedSetting> SettingOf(const ReviewedChange& change) {
  const std::optional<SETUP_CONTROL>& question =
      change.question ? change.question : change.own_question;
  if (!question) return std::nullopt;
  // `store` is not set here and keeps its default of 0.
  return SavedSetting{.formset = change.formset,
                      .question_id = question->question_id,
                      .field = change.new_field,
                      .links = change.links,
                      .form_title = change.form_title,
                      .prompt = SettingPrompt(*question)};
}

std::optional<SavedSetting> SettingToConfirm(const ReviewedChange& change) {
  // Looks at `question` alone, so a change that has only `own_question` gives nothing, although
  // SettingOf would accept it.
  if (!change.question || change.store_acted_on) return std::nullopt;
  return SettingOf(change);
}

bool IsDriversText(const SavedSetting& setting) {
  const SETUP_CONTROL* const control = FindSetting(setting);
  // Also false when no form holds the setting now, as its type is then unknown.
  return setting.store != 0 && control != nullptr && control->type == forms::CONTROL_TYPE_STRING;
}

SettingReadBack ReadSavedSetting(const SavedSetting& setting) {
  const SETUP_CONTROL* const control = FindSetting(setting);
  if (control == nullptr) return SettingReadBack::kFormAbsent;
  return HoldsSaved(*control, setting) ? SettingReadBack::kAsSaved : SettingReadBack::kOtherwise;
}

// Stops at the first link that works, so the drivers behind later ones are not told. Links that no
// longer exist are skipped, and a setting without links gives false; the plain reading has to be
// tried beforehand.
bool HeldThroughLinks(const SavedSetting& setting) {
  for (const forms::FormLink& named : setting.links) {
    const SETUP_CONTROL* const link = forms::FindLink(named);
    if (link == nullptr) continue;
    forms::TellLinkFollowed(SETUP_CONTROL{*link});
    if (ReadSavedSetting(setting) == SettingReadBack::kAsSaved) return true;
  }
  return false;
}

}  // namespace setup

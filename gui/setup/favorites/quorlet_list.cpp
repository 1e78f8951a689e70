#include "gui/setup/favorites/quorlet_list.h"

#include <algorithm>
#include <vector>

#include "forms/model/setup_model.h"
#include "forms/questions/special_items.h"
#include "gui/setup/bridge/page_lookup.h"
#include "gui/setup/session/session_state.h"

namespace setup {
namespace {

struct DefaultFavorite {
  uint16_t prompt;
  uint16_t form_id;

  bool operator==(const DefaultFavorite&) const = default;
};

// A board's forms must keep these string ids for their controls to start out as favourites.
constexpr DefaultFavorite kDefaultQuorletTable[] = {
    {1988, 10009}, {2030, 10009}, {1852, 10009}, {1856, 10009}, {1855, 10009}, {1859, 10009},
    {1862, 10009}, {1951, 10009}, {196, 10038},  {500, 10010},  {2897, 10010}, {39, 10015},
    {2319, 10015}, {37, 10082},   {1787, 10082}, {1189, 10015},
};

bool IsListTemplate(const forms::SETUP_CONTROL& control) {
  return forms::GetSpecialItemValue(control) == forms::kListTemplate;
}

std::vector<QuorletEntry> BuildDefaultQuorletList() {
  std::vector<QuorletEntry> entries;
  for (const forms::SETUP_PAGE& page : forms::PageList()) {
    if (!page.IsBound()) continue;
    for (const forms::SETUP_CONTROL& control : page.controls) {
      if (std::ranges::count(kDefaultQuorletTable, DefaultFavorite{control.prompt, page.form_id}) &&
          !IsListTemplate(control)) {
        entries.push_back({control.key_number, control.key_group, page.form_id});
      }
    }
  }
  return entries;
}

struct Favorites {
  Favorites() {
    const auto stored = ReadVariableAlloc(kQuorletVariable);
    if (stored) {
      entries = ElementsFromBytes<QuorletEntry>(*stored);
    } else if (stored.Status() != EFI_NOT_FOUND) {
      unreadable = true;
    } else if (ReadVariable<uint8_t>(kFavoritesDeletedVariable).ValueOr(0) != 1) {
      entries = BuildDefaultQuorletList();
    }
  }

  std::vector<QuorletEntry> entries;
  // A list that could not be read must not be saved as an empty one.
  bool unreadable = false;
};

std::vector<QuorletEntry>& EntriesToEdit() {
  Favorites& favorites = SessionState<Favorites>();
  favorites.unreadable = false;
  return favorites.entries;
}

void NoteAllDeleted(uint8_t deleted) {
  UpdateVariable(kFavoritesDeletedVariable, kStored, BytesOf(deleted));
}

}  // namespace

std::span<const QuorletEntry> QuorletList() { return SessionState<Favorites>().entries; }

const forms::SETUP_CONTROL* FindFavoriteControl(const QuorletEntry& entry) {
  const forms::SETUP_PAGE* const page = FindPageByFormId(entry.form_id);
  if (!page) return nullptr;
  const auto control = std::ranges::find_if(page->controls, [&](const forms::SETUP_CONTROL& each) {
    return each.key_number == entry.key_number && each.key_group == entry.key_group;
  });
  return control == page->controls.end() || IsListTemplate(*control) ? nullptr : &*control;
}

bool AddQuorletEntry(const QuorletEntry& entry) {
  if (std::ranges::count(QuorletList(), entry) != 0) return false;
  EntriesToEdit().push_back(entry);
  NoteAllDeleted(false);
  return true;
}

void RemoveQuorletEntry(const QuorletEntry& entry) {
  std::vector<QuorletEntry>& entries = EntriesToEdit();
  if (const auto found = std::ranges::find(entries, entry); found != entries.end()) {
    entries.erase(found);
  }
}

void DeleteAllFavorites() {
  std::erase_if(EntriesToEdit(), FindFavoriteControl);
  NoteAllDeleted(true);
}

void RecoverDefaultFavorites() {
  std::vector<QuorletEntry>& entries = EntriesToEdit();
  std::erase_if(entries, FindFavoriteControl);
  for (const QuorletEntry& entry : BuildDefaultQuorletList()) entries.push_back(entry);
  NoteAllDeleted(false);
}

EFI_STATUS StoreQuorlet() {
  const Favorites& favorites = SessionState<Favorites>();
  if (favorites.unreadable) return EFI_SUCCESS;
  return UpdateVariable(kQuorletVariable, kStoredRuntime, BytesOfElements(favorites.entries));
}

}  // namespace setup

#include "textui/dialogs/post_menu.h"

#include <algorithm>
#include <span>

#include "platform/hii/strings.h"
#include "platform/hii/text_metrics.h"
#include "textui/dialogs/dialog_input.h"
#include "textui/dialogs/list_box.h"

namespace textui {
namespace {

using Kind = PostMenuItemKind;

bool IsHidden(const POST_MENU_ITEM& item) {
  return item.kind == Kind::kHidden || item.kind == Kind::kHiddenAbort;
}

bool HasHotKey(const POST_MENU_ITEM& item, const KEY_RECORD& key) {
  return (item.hot_key.scan_code != 0 || item.hot_key.character != 0) && item.hot_key.Matches(key);
}

// Positions count in menu order: the shown items first, then the hidden ones.
class PostMenu {
 public:
  PostMenu(EFI_HII_HANDLE texts, uint16_t title, uint16_t help, std::span<POST_MENU_ITEM> items)
      : texts_{texts}, title_{title}, help_{help}, items_{items} {}

  EFI_STATUS Run(uint16_t& selection) {
    LayOut();
    const size_t wanted = std::find(order_.begin(), order_.end(), selection) - order_.begin();
    const bool taken =
        wanted < order_.size() && list_.SelectFrom(wanted) && list_.Selection() == wanted;
    if (!taken && !list_.SelectFrom(0)) return EFI_UNSUPPORTED;

    while (!outcome_) {
      selection = order_[list_.Selection()];
      list_.Draw();
      if (const auto input = FlushAndPollAction()) ProcessAction(*input, selection);
    }
    return *outcome_;
  }

 private:
  POST_MENU_ITEM& At(size_t position) const { return items_[order_[position]]; }

  void LayOut() {
    order_.clear();
    std::vector<TextListBox::Row> rows;
    for (size_t i = 0; i < items_.size(); ++i) {
      POST_MENU_ITEM& item = items_[i];
      if (!IsHidden(item) && item.text == POST_MENU_ITEM::kNoText) item.kind = Kind::kHidden;
      if (IsHidden(item)) continue;
      order_.push_back(i);
      rows.push_back({GetConsoleString(texts_, item.text), RowKindOf(item)});
    }
    for (size_t i = 0; i < items_.size(); ++i) {
      if (IsHidden(items_[i])) order_.push_back(i);
    }
    beneath_.Uncover();
    list_.SetListItems(GetConsoleString(texts_, title_), GetConsoleString(texts_, help_),
                       std::move(rows));
  }

  static TextListBox::RowKind RowKindOf(const POST_MENU_ITEM& item) {
    if (item.text == POST_MENU_ITEM::kSeparator) return TextListBox::RowKind::kSeparator;
    return item.kind == Kind::kGreyed ? TextListBox::RowKind::kGreyed
                                      : TextListBox::RowKind::kSelectable;
  }

  void ProcessAction(const KeyAction& input, uint16_t& selection) {
    switch (input.action) {
      case ACTION_UP: list_.SelectPrevious(); break;
      case ACTION_DOWN: list_.SelectNext(); break;
      case ACTION_PAGE_UP:
      case ACTION_PAGE_DOWN: break;
      case ACTION_SELECT: Choose(list_.Selection()); break;
      case ACTION_ESCAPE: outcome_ = EFI_ABORTED; break;
      default: ChooseByHotKey(input.key, selection);
    }
    const auto aborts = [&](const POST_MENU_ITEM& item) {
      return item.kind == Kind::kHiddenAbort && HasHotKey(item, input.key);
    };
    if (std::any_of(items_.begin(), items_.end(), aborts)) outcome_ = EFI_ABORTED;
  }

  void ChooseByHotKey(const KEY_RECORD& key, uint16_t& selection) {
    for (size_t step = 0; step < order_.size(); ++step) {
      const size_t position = (list_.Selection() + step) % order_.size();
      const POST_MENU_ITEM& item = At(position);
      if ((item.kind != Kind::kNormal && item.kind != Kind::kHidden) || !HasHotKey(item, key))
        continue;
      if (item.kind == Kind::kNormal) list_.SelectFrom(position);
      selection = order_[list_.Selection()];
      return Choose(position);
    }
  }

  void Choose(size_t position) {
    const POST_MENU_ITEM& item = At(position);
    if (!item.on_chosen) {
      outcome_ = EFI_SUCCESS;
      return;
    }
    auto index = static_cast<uint16_t>(position);
    item.on_chosen(item.context, &list_, &index);
    Refresh();
  }

  // Shows what an item's function has changed.
  void Refresh() {
    const size_t position = list_.Selection();
    LayOut();
    const bool ends_here = IsHidden(At(position)) && !At(position).on_chosen;
    if (ends_here || !list_.SelectFrom(position)) outcome_ = EFI_SUCCESS;
  }

  EFI_HII_HANDLE texts_;
  uint16_t title_;
  uint16_t help_;
  std::span<POST_MENU_ITEM> items_;
  std::vector<uint16_t> order_;
  ScreenBeneath beneath_;
  TextListBox list_;
  std::optional<EFI_STATUS> outcome_;
};

}  // namespace

EFI_STATUS ShowTextPostMenu(EFI_HII_HANDLE texts, uint16_t title, uint16_t help,
                            POST_MENU_ITEM* items, uint16_t count, uint16_t* selection) {
  if (!items || !selection) return EFI_INVALID_PARAMETER;
  return PostMenu{texts ? texts : EngineHiiHandle(), title, help, {items, count}}.Run(*selection);
}

}  // namespace textui

// Screens as tables. The first row is the root; every other row hangs under the row whose link it
// names as its parent, or under the root:
//
//   enum Link : LinkId { kBar = 1, kStatus };
//
//   constexpr ItemRow kScreen[] = {
//       {.widget = Widget::kPage, .box = kFullScreen, .style = style::kScreen},
//       {.link = kStatus, .box = {40, 60, 600, 24}, .style = style::kBodyText},
//       {.link = kBar, .widget = Widget::kHorizontalList, .box = {40, 700, 900, 32}},
//       {.parent = kBar, .widget = Widget::kButton, .text = str::Ok, .style = style::kButton,
//        .handler = OnOk},
//   };
//
//   page = BuildPageTree(kScreen);
//   SetNodeValue(NodeAt(*page, kStatus), u"Ready");
//   ShowPage(page.get());
#pragma once

#include <optional>
#include <span>

#include "gui/setup/pages/page_node.h"
#include "gui/toolkit/runtime/layout_scale.h"

namespace setup {

// In design units, relative to the parent. A length of 0 is left to the style or the container.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

inline constexpr Box kFullScreen{0, 0, toolkit::kDesignWidth, toolkit::kDesignHeight};

struct ItemRow {
  LinkId link = 0;
  LinkId parent = 0;  // Of an earlier row.
  Widget widget = Widget::kLabel;
  EFI_STRING_ID text = 0;
  uint16_t image = 0;  // An id in kGuiResourcePackage.
  // Left out, it is what the widget usually shows: a text, an option, a switch's state.
  std::optional<toolkit::ValueType> value_type = {};

  // Where they disagree, the box wins over the layout, and the layout over the shared style.
  Box box = {};
  std::span<const LayoutRow> style = {};
  std::span<const LayoutRow> layout = {};

  // Left out, the widgets that take input do, and so join the focus order.
  std::optional<bool> focusable = {};
  void (*handler)() = nullptr;
  void (*on_event)(ItemRecord&, toolkit::ControlEvent&) = nullptr;
};

PageTree BuildPageTree(std::span<const ItemRow> table);

// For the parts of a screen that repeat or come and go: one row, or a table with its first row,
// under `parent`. They return the new node.
PageNode& AppendItem(PageNode& parent, const ItemRow& row);
PageNode& AppendItems(PageNode& parent, std::span<const ItemRow> table);

// Destroys the node with that link, if there is one, and all that hangs under it.
void RemoveItemRow(PageNode& root, LinkId link);

}  // namespace setup

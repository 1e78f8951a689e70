// A page that opens over the one that is shown, and holds its caller until the user has answered.
//
//   constexpr ItemRow kQuestion[] = {dialog::kRoot, dialog::kScrim, dialog::Band(229, 350), ...};
//
//   Dialog box{kQuestion};
//   box.SetText(dialog::kTitle, title);
//   if (box.Run(dialog::kAccept)) ...
#pragma once

#include <span>
#include <string>
#include <vector>

#include "gui/setup/dialogs/dialog_parts.h"
#include "gui/setup/dialogs/dialog_text.h"

namespace setup {

// The page and the focus at the time of its making. Either may be gone by the time of the return.
class ReturnPoint {
 public:
  ReturnPoint();

  void Return() const;

 private:
  toolkit::Weak<PageNode> page_;
  toolkit::Weak<PageNode> focus_;
};

class Dialog {
 public:
  // The buttons linked as dialog::kAccept and dialog::kCancel end it, and Esc cancels it. Handlers
  // that the table or the caller gives replace that.
  explicit Dialog(std::span<const ItemRow> table);
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  PageNode& Root() { return *tree_; }
  PageNode& Node(LinkId link) { return NodeAt(*tree_, link); }
  void SetText(LinkId link, const DialogText& text);
  void SetRows(LinkId list, const std::vector<std::u16string>& rows, size_t chosen = 0);

  // True when it was accepted. The dialog is off the screen afterwards, but its widgets can be
  // read.
  bool Run(LinkId first_focus);
  // The same with nothing focused, for a question whose Yes does harm: Enter alone answers nothing,
  // and the user has to pick a button first.
  bool RunUnfocused();

  // For the dialog's own handlers.
  void Accept() { End(true); }
  void Cancel() { End(false); }

 private:
  void End(bool accepted);
  bool RunFrom(const PageNode* first_focus);

  PageTree tree_;
  bool accepted_ = false;
};

}  // namespace setup

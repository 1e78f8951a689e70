// The easy mode's card with the boot priority and the button of the boot menu. A drag changes the
// order in the value cache at once, as the forms' own lists do.

#pragma once

#include "gui/setup/pages/page_node.h"

namespace setup {

class BootPanel {
 public:
  // "Switch all" lets the list take the place of `card_above` too.
  BootPanel(PageNode& page, PageNode& card_above);
  BootPanel(const BootPanel&) = delete;
  BootPanel& operator=(const BootPanel&) = delete;

  // Shows the order of the value cache, in new rows. Needs the widgets.
  void Reload();

 private:
  void StoreEasyBootOrder();
  void ToggleBootListSize();

  PageNode& card_;
  PageNode& card_above_;
  bool tall_ = false;
};

}  // namespace setup

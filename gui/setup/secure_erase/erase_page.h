// The screen of secure erase: a table of drives to choose from.
#pragma once

#include <cstddef>

#include "gui/setup/pages/page_node.h"
#include "gui/setup/secure_erase/erase_drive.h"

namespace setup {

class ErasePage {
 public:
  struct Handlers {
    void (*on_drive_chosen)(size_t index);
    void (*on_exit)();
  };

  // The drives must outlive the page.
  ErasePage(const EraseDriveList& drives, const Handlers& handlers);

  // With the first drive focused, and every status as the drives now give it.
  void Show();
  // Paints at once, since the loop stands still during an erase.
  void ShowErasing(size_t index);

 private:
  PageNode& StatusNode(size_t index);

  const EraseDriveList& drives_;
  PageTree tree_;
};

}  // namespace setup

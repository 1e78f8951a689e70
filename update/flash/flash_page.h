// The page of the flash tool: the running firmware, the drives and folders, and the chosen file.
#pragma once

#include <string>
#include <vector>

#include "gui/setup/pages/page_node.h"
#include "update/flash/image_flash_driver.h"

namespace update {

class FlashPage {
 public:
  struct Handlers {
    void (*choose_drive)(size_t index);
    void (*choose_entry)(size_t index);
    void (*go_online)();
    void (*leave)();
  };

  enum class Focus { kAsItWas, kDrives, kFolder };

  // Without drives the page has no lists.
  FlashPage(const Handlers& handlers, const std::vector<std::u16string>& drives);

  void Show(Focus focus = Focus::kAsItWas);
  void ShowFolder(const std::u16string& path, const std::vector<std::u16string>& rows);
  void ShowPath(const std::u16string& path);
  void ShowFileFirmwareInfo(const FirmwareDescription& firmware);
  void SetOnline(bool online);

  // The bar takes the place of the help. These repaint, and drop all input.
  void BeginFlashProgress();
  void SetProgress(uint32_t done, uint32_t total);
  void EndFlashProgress();

 private:
  void ShowProgressInsteadOfHelp(bool progress);

  setup::PageTree tree_;
};

}  // namespace update

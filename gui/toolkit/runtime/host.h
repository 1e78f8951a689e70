// What the toolkit asks of the program above it. The defaults suit a program that has only views:
// the standard key map, and no input panel, dialogs or forms.

#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gfx/geometry.h"
#include "platform/input/action_code.h"
#include "platform/input/key_record.h"

namespace toolkit {

class ControlItem;

// The keys that the floating input panel offers.
enum class InputPanelKind : uint8_t {
  kDefault = 0,
  kDecimal = 1,
  kHexadecimal = 2,
  kText = 3,
};

class Host {
 public:
  virtual ~Host() = default;

  virtual ACTION_CODE MapKeyToAction(const KEY_RECORD& key);

  // The main loop's answer to CApplication::RequestPageReshow.
  virtual void ReshowPage() {}
  // Takes in the forms that drivers added, changed or removed. Once per turn of the main loop.
  virtual void ApplyFormChanges() {}

  virtual void ShowInputPanel(InputPanelKind /*kind*/) {}
  virtual void HideInputPanel() {}
  // Whether the left button is held on the panel's window.
  virtual bool IsInputPanelPressed() { return false; }
  // Buttons pressed over the panel's keys belong to the panel's driver.
  virtual bool InputPanelContains(gfx::Point /*point*/) { return false; }

  // Says that a typed number is out of range, then shows the page again with the focus on `item`.
  virtual void ReportInvalidRange(ControlItem* /*item*/) {}
  // Says that a typed text is shorter than `min_length`, the least that its value takes.
  virtual void ReportTextTooShort(ControlItem* /*item*/, size_t /*min_length*/) {}
  // Says that a multi-line text has no room for another line.
  virtual void ReportLineLimit() {}
  // Offered every row chosen in a list box. True when a list popup took it as its answer; the list
  // then reports no event.
  virtual bool TakeListChoice(uint32_t /*index*/) { return false; }
};

// `host` must outlive its use; null brings the defaults back.
void ConnectHost(Host* host);
Host& GetHost();

}  // namespace toolkit

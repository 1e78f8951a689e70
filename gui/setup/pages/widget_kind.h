// The widget classes that a screen's table can ask for.
#pragma once

#include <cstdint>

namespace setup {

enum class Widget : uint8_t {
  kLabel,
  kButton,
  kSwitch,
  kListBox,
  kImage,
  kTextEdit,
  kComboBox,
  kScale,
  kDatePicker,
  kTimePicker,
  kProgressBar,
  kListItem,
  kInlineEdit,
  kClock,
  kChart,
  kTitledImage,
  kSeparator,
  kSpinner,
  kAnimatedImageButton,
  kImageButton,
  kItemButton,
  kOrderedList,

  // Containers. Only these can have children.
  kPage,
  kVerticalList,
  kHorizontalList,
  kScroll,
  kDrawer,
  kFlow,
  kSnapList,
  kTreeNode,
  kFanCurveEditor,
  kSlidingPage,
  kSetupPage,
};

}  // namespace setup

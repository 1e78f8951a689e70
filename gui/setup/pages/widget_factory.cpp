#include "gui/setup/pages/widget_factory.h"

#include "gui/toolkit/containers/drawer_container.h"
#include "gui/toolkit/containers/flow_container.h"
#include "gui/toolkit/containers/horizontal_list_container.h"
#include "gui/toolkit/containers/page_container.h"
#include "gui/toolkit/containers/scroll_container.h"
#include "gui/toolkit/containers/sliding_page_container.h"
#include "gui/toolkit/containers/snap_list_container.h"
#include "gui/toolkit/containers/tavo_setup_page_container.h"
#include "gui/toolkit/containers/tree_node_container.h"
#include "gui/toolkit/containers/vertical_list_container.h"
#include "gui/toolkit/widgets/animated_image_button.h"
#include "gui/toolkit/widgets/button.h"
#include "gui/toolkit/widgets/chart.h"
#include "gui/toolkit/widgets/clock_widget.h"
#include "gui/toolkit/widgets/combo_box.h"
#include "gui/toolkit/widgets/date_picker.h"
#include "gui/toolkit/widgets/fan_curve_editor.h"
#include "gui/toolkit/widgets/image.h"
#include "gui/toolkit/widgets/image_button.h"
#include "gui/toolkit/widgets/inline_edit.h"
#include "gui/toolkit/widgets/item_button.h"
#include "gui/toolkit/widgets/label.h"
#include "gui/toolkit/widgets/list_box.h"
#include "gui/toolkit/widgets/list_item.h"
#include "gui/toolkit/widgets/ordered_list.h"
#include "gui/toolkit/widgets/progress_bar.h"
#include "gui/toolkit/widgets/scale.h"
#include "gui/toolkit/widgets/separator.h"
#include "gui/toolkit/widgets/spinner.h"
#include "gui/toolkit/widgets/switch.h"
#include "gui/toolkit/widgets/text_edit.h"
#include "gui/toolkit/widgets/time_picker.h"
#include "gui/toolkit/widgets/titled_image.h"

namespace setup {

toolkit::CControl& CreateWidget(Widget kind, toolkit::CView& parent) {
  using namespace toolkit;  // NOLINT(google-build-using-namespace)
  switch (kind) {
    case Widget::kLabel: break;
    case Widget::kButton: return parent.Add<CButton>();
    case Widget::kSwitch: return parent.Add<CSwitch>();
    case Widget::kListBox: return parent.Add<CListBox>();
    case Widget::kImage: return parent.Add<CImage>();
    case Widget::kTextEdit: return parent.Add<CTextEdit>();
    case Widget::kComboBox: return parent.Add<CComboBox>();
    case Widget::kScale: return parent.Add<CScale>();
    case Widget::kDatePicker: return parent.Add<CDatePicker>();
    case Widget::kTimePicker: return parent.Add<CTimePicker>();
    case Widget::kProgressBar: return parent.Add<CProgressBar>();
    case Widget::kListItem: return parent.Add<CListItem>();
    case Widget::kInlineEdit: return parent.Add<CInlineEdit>();
    case Widget::kClock: return parent.Add<CClock>();
    case Widget::kChart: return parent.Add<CChart>();
    case Widget::kTitledImage: return parent.Add<CTitledImage>();
    case Widget::kSeparator: return parent.Add<CSeparator>();
    case Widget::kSpinner: return parent.Add<CSpinner>();
    case Widget::kAnimatedImageButton: return parent.Add<CAnimatedImageButton>();
    case Widget::kImageButton: return parent.Add<CImageButton>();
    case Widget::kItemButton: return parent.Add<CItemButton>();
    case Widget::kOrderedList: return parent.Add<COrderedList>();

    case Widget::kPage: return parent.Add<CPageContainer>();
    case Widget::kVerticalList: return parent.Add<CVerticalListContainer>();
    case Widget::kHorizontalList: return parent.Add<CHorizontalListContainer>();
    case Widget::kScroll: return parent.Add<CScrollContainer>();
    case Widget::kDrawer: return parent.Add<CDrawerContainer>();
    case Widget::kFlow: return parent.Add<CFlowContainer>();
    case Widget::kSnapList: return parent.Add<CSnapListContainer>();
    case Widget::kTreeNode: return parent.Add<CTreeNodeContainer>();
    case Widget::kFanCurveEditor: return parent.Add<CFanCurveEditor>();
    case Widget::kSlidingPage: return parent.Add<CSlidingPageContainer>();
    case Widget::kSetupPage: return parent.Add<CTavoSetupPageContainer>();
  }
  return parent.Add<CLabel>();
}

}  // namespace setup

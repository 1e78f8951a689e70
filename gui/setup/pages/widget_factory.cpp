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
#include "gui/toolkit/widgets/inline_edit.h"
#include "gui/toolkit/widgets/label.h"
#include "gui/toolkit/widgets/list_item.h"
#include "gui/toolkit/widgets/text_edit.h"

namespace setup {

toolkit::CControl& CreateWidget(Widget kind, toolkit::CView& parent) {
  using namespace toolkit;  // NOLINT(google-build-using-namespace)
  switch (kind) {
    case Widget::kLabel: break;
    case Widget::kButton: break;
    case Widget::kSwitch: break;
    case Widget::kListBox: break;
    case Widget::kImage: break;
    case Widget::kTextEdit: return parent.Add<CTextEdit>();
    case Widget::kComboBox: break;
    case Widget::kScale: break;
    case Widget::kDatePicker: break;
    case Widget::kTimePicker: break;
    case Widget::kProgressBar: break;
    case Widget::kListItem: return parent.Add<CListItem>();
    case Widget::kInlineEdit: return parent.Add<CInlineEdit>();
    case Widget::kClock: break;
    case Widget::kChart: break;
    case Widget::kTitledImage: break;
    case Widget::kSeparator: break;
    case Widget::kSpinner: break;
    case Widget::kAnimatedImageButton: break;
    case Widget::kImageButton: break;
    case Widget::kItemButton: break;

    case Widget::kPage: return parent.Add<CPageContainer>();
    case Widget::kVerticalList: return parent.Add<CVerticalListContainer>();
    case Widget::kHorizontalList: return parent.Add<CHorizontalListContainer>();
    case Widget::kScroll: return parent.Add<CScrollContainer>();
    case Widget::kDrawer: return parent.Add<CDrawerContainer>();
    case Widget::kFlow: return parent.Add<CFlowContainer>();
    case Widget::kSnapList: return parent.Add<CSnapListContainer>();
    case Widget::kTreeNode: return parent.Add<CTreeNodeContainer>();
    case Widget::kFanCurveEditor: break;
    case Widget::kSlidingPage: return parent.Add<CSlidingPageContainer>();
    case Widget::kSetupPage: return parent.Add<CTavoSetupPageContainer>();
  }
  return parent.Add<CLabel>();
}

}  // namespace setup

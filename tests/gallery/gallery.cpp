/*
 * Puts the toolkit's widgets on one screen, in seven titled panels. ShowGallery builds a bare root
 * page, lets one function fill each panel and then shows the page. Only after that does
 * StartIndicators look up three widgets by their link and give them what a table row cannot:
 * motion, samples and curves. The page tree belongs to the caller, and dismissing the page quits
 * the application.
 */
#include "tests/gallery/gallery.h"

#include <utility>

#include "gui/setup/bridge/show_page.h"
#include "gui/setup/pages/item_table.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/pictures.h"
#include "gui/setup/pages/styles.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/widgets/button_base.h"
#include "gui/toolkit/widgets/chart.h"
#include "gui/toolkit/widgets/fan_curve_editor.h"
#include "gui/toolkit/widgets/spinner.h"
#include "platform/base/format.h"

namespace gallery {
namespace {

using namespace setup;
using enum Widget;
using toolkit::ControlState;
using toolkit::Orientation;
using toolkit::Value;
using toolkit::ValueType;

// Given only to the nodes that StartIndicators has to find again.
enum Link : LinkId { kHistory = 1, kFan, kCurveEditor };

// Pictures of the virtual board.
constexpr uint16_t kDialPicture = 1801;
constexpr uint16_t kDrivePicture = 4410;
constexpr uint16_t kGridPicture = 4420;
constexpr uint16_t kDotPicture = 4423;
constexpr uint16_t kRingPicture = 4424;
constexpr uint16_t kExpandedPicture = 4810;
constexpr uint16_t kCollapsedPicture = 4811;

// Returns the new node, so that callers can add children to it or set its state and descriptor
// afterwards.
PageNode& Add(PageNode& parent, const ItemRow& row, Value value = {}) {
  PageNode& node = AppendItem(parent, row);
  node.item.value = std::move(value);
  // Switches and combo boxes only ask for a value; their page has to give it to them.
  if (row.widget == kSwitch || row.widget == kComboBox) {
    // The callback holds the node's address, so a node must stay where it is for as long as its
    // widget can be activated.
    node.item.on_activate = [&node] { UpdateNodeText(node); };
  }
  return node;
}

PageNode& AddPanel(PageNode& page, const char16_t* title, Box box) {
  PageNode& panel = Add(page, {.widget = kPage, .box = box, .style = style::kPanel});
  // The heading is inset by 14 on both sides, so a panel 236 wide gets one of 208. It ends at 8 +
  // 24 = 32, which is why the panels' contents mostly start at 40.
  Add(panel, {.box = {14, 8, box.width - 28, 24}, .style = style::kHeading}, title);
  return panel;
}

void AddButton(PageNode& parent, Box box, std::u16string title) {
  Add(parent, {.widget = kButton, .box = box, .style = style::kButton}, std::move(title));
}

toolkit::OptionListValue Options(int count) {
  toolkit::OptionListValue options;
  // Numbering starts at 1, so the first entry reads "Option 1". A count of 0 gives an empty list.
  for (int i = 1; i <= count; ++i) options.entries.push_back({FormatString(u"Option %d", i)});
  return options;
}

void AddButtons(PageNode& panel) {
  static constexpr LayoutRow kWithIcon[] = {{PropIconPlacement, toolkit::IconPlacement::kLeft},
                                            {PropIconSize, 32},
                                            {PropTextId0, kDrivePicture},
                                            {PropItemIcon0, picture::kBack},
                                            {PropItemIcon1, picture::kBackActive}};
  static constexpr LayoutRow kCheckBox[] = {{PropFocusImageId, kDotPicture}};
  static constexpr LayoutRow kRule[] = {{PropTextColor, theme::kHairline}};

  AddButton(panel, {14, 40, 100, 32}, u"Button");
  // The state is no part of the row and is set on the node that Add returns.
  Add(panel, {.widget = kButton, .box = {122, 40, 100, 32}, .style = style::kButton}, u"Disabled")
      .item.state = ControlState::kDisabled;
  Add(panel,
      {.widget = kItemButton,
       .box = {14, 80, 208, 34},
       .style = style::kButton,
       .layout = kWithIcon},
      u"Item button");
  // The value true shows the switch turned on. Its box gives only a position.
  Add(panel, {.widget = kSwitch, .box = {14, 124}, .style = style::kSwitch}, true);
  Add(panel, {.widget = kImageButton,
              .image = kRingPicture,
              .box = {160, 128, 16, 20},
              .style = kCheckBox});
  Add(panel, {.widget = kSeparator, .box = {14, 158, 208, 8}, .style = kRule});
  Add(panel, {.widget = kAnimatedImageButton, .image = kDialPicture, .box = {14, 172, 84, 72}});
  Add(panel, {.widget = kImage, .image = kDrivePicture, .box = {100, 188, 40, 40}});
  Add(panel,
      {.widget = kTitledImage,
       .image = kGridPicture,
       .box = {150, 172, 72, 72},
       .style = style::kCaption},
      u"Titled");
}

void AddFields(PageNode& panel) {
  constexpr EFI_TIME kNoon{.Year = 2024, .Month = 1, .Day = 31, .Hour = 12};
  static constexpr LayoutRow kGap[] = {{PropListSpacing, 6}};
  static constexpr LayoutRow kNote[] = {{PropFontSize, 14}, {PropTextColor, theme::kText}};
  // In a list, as on the setup's pages, so that an opened picker moves the rows below it.
  PageNode& list = Add(panel, {.widget = kVerticalList, .box = {14, 40, 216, 204}, .style = kGap});
  // Gives the fields a common width and style. It returns the item, because limits and options go
  // into the descriptor, which the row does not hold.
  auto add_field = [&list](Widget widget, Value value,
                           std::optional<ValueType> type = {}) -> ItemRecord& {
    const ItemRow row{.widget = widget,
                      .value_type = type,
                      .box = {0, 0, 204},
                      .style = style::kField,
                      .focusable = true};
    return Add(list, row, std::move(value)).item;
  };
  // The type is named where the value alone does not tell it: 13 is to be edited as a 16-bit
  // number, and the text below as a password.
  add_field(kTextEdit, 13, ValueType::kUint16).descriptor = toolkit::NumberLimits{3, 50, 5};
  add_field(kTextEdit, u"secret", ValueType::kPassword).descriptor = toolkit::TextLimits{0, 20};
  add_field(kComboBox, 12).descriptor = Options(25);
  add_field(kDatePicker, kNoon);
  add_field(kTimePicker, kNoon);
  // Has its own style and box and so does not use add_field. Indented by 10 and 194 wide, it ends
  // at 204 like the fields above.
  Add(list, {.widget = kInlineEdit, .box = {10, 0, 194, 28}, .style = kNote, .focusable = true},
      u"Inline edit")
      .item.descriptor = toolkit::TextLimits{0, 60};
}

void AddIndicators(PageNode& panel) {
  // The top bar's clock: it shows the focus and the pointer by its colour.
  static constexpr LayoutRow kClockLook[] = {{PropFontSize, 16},
                                             {PropTextColor, theme::kText},
                                             {PropFocusTextColor, theme::kAccent},
                                             {PropHoverTextColor, theme::kAccent},
                                             {PropHoverFocusTextColor, theme::kAccent}};
  // Must be static: the constexpr table below holds its address, which the language allows only
  // for an object with static storage.
  static constexpr toolkit::ChartSeries kSeries{.full_scale = 100};
  static constexpr LayoutRow kGraph[] = {{PropSeriesData, &kSeries}};
  static constexpr LayoutRow kGauge[] = {
      {PropBackColor, theme::kLightSurface}, {PropScaleMin, 135}, {PropScaleMax, 405}};

  Add(panel, {.widget = kClock, .box = {14, 44, 170, 36}, .style = kClockLook});
  // The link lets StartIndicators set it running.
  Add(panel, {.link = kFan, .widget = kSpinner, .box = {200, 44, 32, 32}});
  Add(panel, {.widget = kProgressBar, .value_type = ValueType::kUint8, .box = {14, 104, 218, 14}},
      60);
  // The grid has the same box as the chart and is added first, as the chart's background. Move or
  // resize both together.
  Add(panel, {.widget = kImage, .image = kGridPicture, .box = {14, 140, 218, 96}});
  Add(panel, {.link = kHistory, .widget = kChart, .box = {14, 140, 218, 96}, .style = kGraph});
  Add(panel,
      {.widget = kScale,
       .value_type = ValueType::kUint16,
       .box = {282, 40, 200, 200},
       .style = kGauge},
      450);
}

void AddRowsAndTree(PageNode& panel) {
  static constexpr LayoutRow kRow[] = {{PropPaddingLeft, 4},
                                       {PropPaddingTop, 6},
                                       {PropAutoHeight, true},
                                       {PropFocusBackColor, theme::kRowFocus},
                                       {PropHoverBackColor, theme::kRowHover}};
  static constexpr LayoutRow kNode[] = {{PropWidth, 208},
                                        {PropAutoHeight, true},
                                        {PropFontSize, 14},
                                        {PropExpandable, true},
                                        {PropTreeIcon0, kExpandedPicture},
                                        {PropTreeIcon1, kCollapsedPicture}};

  // Each row holds items 24 high, so eight rows need at least 8 * 24 = 192 in a list of 108. The
  // list therefore always has more than it can show.
  PageNode& list = Add(panel, {.widget = kVerticalList, .box = {14, 40, 216, 108}});
  for (int i = 1; i <= 8; ++i) {
    // Only the width is given; PropAutoHeight leaves the height to the row's contents.
    PageNode& row = Add(list, {.widget = kScroll, .box = {.width = 200}, .style = kRow});
    Add(row, {.box = {0, 0, 90, 24}, .style = style::kBodyText}, FormatString(u"Row %d", i));
    Add(row, {.widget = kListItem, .box = {0, 0, 100, 24}, .style = style::kBodyText},
        u"List item");
  }

  PageNode& tree = Add(panel, {.widget = kVerticalList, .box = {14, 158, 216, 70}});
  for (const auto* title : {u"Tree", u"Second tree"}) {
    PageNode& node = Add(tree, {.widget = kTreeNode, .style = kNode}, title);
    // The inner Add returns the branch, which becomes the parent of the leaf. Each of the two
    // trees is thus three levels deep.
    Add(Add(node, {.widget = kTreeNode, .style = kNode}, u"Branch"),
        {.widget = kTreeNode, .style = kNode}, u"Leaf");
  }
}

void AddTabsAndListBox(PageNode& panel) {
  static constexpr LayoutRow kGap[] = {{PropListSpacing, 4}};
  PageNode& screen = Add(panel, {.widget = kSetupPage, .box = {14, 40, 208, 190}});
  PageNode& tabs = Add(screen, {.widget = kHorizontalList, .box = {0, 0, 208, 28}, .style = kGap});
  // Five tabs with gaps of 4 take 5 * 66 + 4 * 4 = 346, more than the 208 of the list, so they
  // cannot all be seen at once.
  for (int i = 1; i <= 5; ++i) AddButton(tabs, {0, 0, 66, 28}, FormatString(u"Tab %d", i));
  // Starts 8 below the tabs and fills the rest of the screen's height: 36 + 154 = 190.
  PageNode& page = Add(screen, {.widget = kSlidingPage, .box = {0, 36, 208, 154}});
  Add(page, {.widget = kListBox, .box = {0, 0, 208, 150}, .style = style::kBodyText}, 1)
      .item.descriptor = Options(6);
}

void AddDraggables(PageNode& panel) {
  static constexpr LayoutRow kColumn[] = {{PropOrientation, Orientation::kVertical},
                                          {PropListSpacing, 6}};
  static constexpr LayoutRow kWrapped[] = {{PropSpacingX, 6}, {PropSpacingY, 6}};

  PageNode& snap = Add(panel, {.widget = kSnapList, .box = {14, 40, 150, 186}, .style = kColumn});
  PageNode& flow = Add(panel, {.widget = kFlow, .box = {180, 40, 200, 186}, .style = kWrapped});
  PageNode& drawer = Add(panel, {.widget = kDrawer, .box = {390, 6, 116, 220}, .style = kColumn});
  // The sizes are chosen against the boxes above. The snap list needs 7 * 32 + 6 * 6 = 260 of its
  // 186 and overflows. In the flow, three buttons take 3 * 60 + 2 * 6 = 192 of 200, so seven wrap
  // into three lines, which fill 3 * 58 + 2 * 6 = 186 exactly.
  for (int i = 1; i <= 7; ++i) {
    AddButton(snap, {0, 0, 150, 32}, FormatString(u"Drag me %d", i));
    AddButton(flow, {0, 0, 60, 58}, FormatString(u"%d", i));
    // The drawer stays partly empty: three buttons take 3 * 32 + 2 * 6 = 108 of its height of 220.
    if (i <= 3) AddButton(drawer, {0, 0, 110, 32}, FormatString(u"Drawer %d", i));
  }
}

void AddCurveEditor(PageNode& panel) {
  static constexpr LayoutRow kMargins[] = {{PropPlotMargin3, 10}, {PropPlotMargin4, 10}};
  PageNode& editor = Add(panel, {.link = kCurveEditor,
                                 .widget = kFanCurveEditor,
                                 .box = {240, 0, 515, 266},
                                 .style = kMargins});
  // One dot for each point of the curve, so the count follows kCurvePoints. All of them start at
  // 0, 0, as the editor has no curve until StartIndicators runs.
  for (size_t point = 0; point < toolkit::kCurvePoints; ++point) {
    Add(editor, {.widget = kImage, .image = kDotPicture, .box = {0, 0, 21, 21}});
  }
}

// Called after ShowPage, because it works on the widgets and not on the nodes. The pointers are
// used without a test, so each link must belong to a node with a widget of the named class.
void StartIndicators(PageNode& page) {
  NodeAt(page, kFan).WidgetAs<toolkit::CSpinner>()->SetRunning(true);
  auto& history = *NodeAt(page, kHistory).WidgetAs<toolkit::CChart>();
  // Division and remainder go from left to right, so the samples climb by one every 4 steps: 30
  // for x = 0 to 3, up to 69 for x = 156 to 159, and back to 30 at x = 160. All stay below the
  // chart's full scale of 100.
  for (int x = 0; uint16_t& sample : history.Samples()) sample = 30 + x++ / 4 % 40;

  constexpr toolkit::Curve kCurve{{{99, 197}, {148, 172}, {247, 123}, {346, 25}, {371, 0}}};
  toolkit::CurveTable table;
  // The table's curves and the editor's points are all the same curve, so the points shown agree
  // with the table.
  table.curves.fill(kCurve);
  auto& editor = *NodeAt(page, kCurveEditor).WidgetAs<toolkit::CFanCurveEditor>();
  editor.SetCurveTable(table);
  editor.SetPoints(kCurve);
  editor.SetProfileMode(toolkit::CurveTable::kManualProfile);
}

void OnPageEvent(ItemRecord& /*root*/, toolkit::ControlEvent& event) {
  // Other events of the root page are ignored here.
  if (event.code == toolkit::EventCode::kDismissed) toolkit::CApplication::GetInstance().Quit();
}

// Holds the root alone; the panels are appended in code once the tree exists.
constexpr ItemRow kRoot[] = {
    {.widget = kSlidingPage, .box = kFullScreen, .style = style::kScreen, .on_event = OnPageEvent}};

}  // namespace

PageTree ShowGallery() {
  PageTree page = BuildPageTree(kRoot);
  // Panels in a row stand 8 apart: 8 + 236 + 8 = 252, and 252 + 236 + 8 = 496. The rows are 4
  // apart: 4 + 250 + 4 = 258, and 258 + 236 + 4 = 498. Changing one size means moving the panels
  // after it.
  AddButtons(AddPanel(*page, u"Buttons and pictures", {8, 4, 236, 250}));
  AddFields(AddPanel(*page, u"Fields", {252, 4, 236, 250}));
  AddIndicators(AddPanel(*page, u"Indicators", {496, 4, 520, 250}));
  AddRowsAndTree(AddPanel(*page, u"Rows and trees", {8, 258, 236, 236}));
  AddTabsAndListBox(AddPanel(*page, u"Tabs and list box", {252, 258, 236, 236}));
  AddDraggables(AddPanel(*page, u"Snap list, flow and drawer", {496, 258, 520, 236}));
  AddCurveEditor(AddPanel(*page, u"Fan curve editor", {8, 498, 1008, 266}));
  // All nodes are added before this call, and StartIndicators follows it.
  ShowPage(page.get());
  StartIndicators(*page);
  // ShowPage got only a plain pointer, so the caller must keep the tree for as long as the page is
  // shown.
  return page;
}

}  // namespace gallery

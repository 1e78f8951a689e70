// Measures how long a list of settings rows takes to build and to paint for the first time.

#include <algorithm>

#include "benchmarks/guest_report.h"
#include "gui/toolkit/containers/scroll_container.h"
#include "gui/toolkit/containers/vertical_list_container.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/desktop.h"
#include "gui/toolkit/text/font_table.h"
#include "gui/toolkit/widgets/label.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/protocol.h"

namespace toolkit {
namespace {

constexpr int kTries = 5;

constexpr LayoutProperty kList[] = {
    {PropWidth, 1024}, {PropHeight, 768}, {PropListSpacing, 4}, {PropBackColor, theme::kPage}};
// The row takes its height from its cells. Its width of 1000 has room for two cells of 480, which
// make 960.
constexpr LayoutProperty kRow[] = {{PropWidth, 1000}, {PropAutoHeight, true}, {PropPaddingTop, 4}};
constexpr LayoutProperty kCell[] = {
    {PropWidth, 480}, {PropHeight, 30}, {PropTextColor, theme::kText}};

void AddRow(CView& host) {
  auto& row = host.Add<CScrollContainer>();
  row.ApplyProperties(kRow);
  for (const char16_t* text : {u"Memory context restore after resume", u"Enabled"}) {
    // Cells go into the row's child host, not into the row itself, just as rows go into the
    // list's.
    auto& cell = row.GetChildHost()->Add<CLabel>();
    cell.ApplyProperties(kCell);
    cell.SetValueType(ValueType::kText);
    cell.SetDisplayData(text);
  }
}

// The best of a few tries: the host's other work is not ours.
uint64_t MeasureList(int rows) {
  CApplication& application = CApplication::GetInstance();
  uint64_t best = UINT64_MAX;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // The clock starts before the list exists, so the figure holds the building of all rows as
    // well as the turn that first paints them.
    const uint64_t start = hardware::ReadTimeStamp();
    auto& list = CDesktop::GetInstance().GetView().Add<CVerticalListContainer>();
    list.ApplyProperties(kList);
    for (int row = 0; row < rows; ++row) AddRow(*list.GetChildHost());
    application.RunOneTurn();
    // The time is taken before the list is removed, so tearing it down does not count.
    best = std::min(best, hardware::ReadTimeStamp() - start);

    list.GetView().RemoveFromParent();
    // This turn lets the application deal with the removal outside the measured span. Otherwise
    // that work would fall into the next try's first turn and the tries would not be alike.
    application.RunOneTurn();
  }
  return best;
}

}  // namespace
}  // namespace toolkit

EFI_STATUS ImageMain(EFI_HANDLE /*image*/) {
  using namespace toolkit;
  auto* output = LocateProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>();
  FontTable::GetInstance().LoadFonts();
  // The desktop must be open before the first measurement, since MeasureList adds its lists to the
  // desktop's view.
  if (!output || Failed(CDesktop::GetInstance().Open(*output))) return EFI_UNSUPPORTED;

  // The second list has ten times the rows of the first, so the two figures show how the cost
  // grows: about ten times the time means that each row costs the same.
  ReportMeasurement("50-rows", MeasureList(50));
  ReportMeasurement("500-rows", MeasureList(500));
  FinishMeasurements();
}

// Measures the toolkit's frames: one of a full page sliding in over another, and idle ones.

#include <algorithm>
#include <vector>

#include "benchmarks/guest_report.h"
#include "gui/toolkit/animation/animation.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/desktop.h"
#include "gui/toolkit/text/font_table.h"
#include "gui/toolkit/text/text_label.h"
#include "gui/toolkit/widgets/control.h"
#include "platform/base/instance.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/protocol.h"

namespace toolkit {
namespace {

constexpr int kRows = 16;
constexpr int kRowHeight = 40;
constexpr int kSlideFrames = 24;
constexpr int kSlides = 3;
constexpr int kIdleTurns = 100;

// A translucent panel of framed rows with a prompt and a value each, as a settings page has.
CView& AddPage(CView& desktop) {
  constexpr LayoutProperty kPage[] = {
      {PropWidth, 1024}, {PropHeight, 768}, {PropBackColor, theme::kPage}};
  constexpr LayoutProperty kPanel[] = {{PropX, 20},
                                       {PropY, 90},
                                       {PropWidth, 984},
                                       {PropHeight, 650},
                                       {PropBackColor, theme::kScrim}};
  constexpr LayoutProperty kRow[] = {{PropWidth, 984},
                                     {PropHeight, kRowHeight},
                                     {PropDrawBorder, true},
                                     {PropDrawBackground, true}};

  CControl& page = desktop.Add<CControl>();
  page.ApplyProperties(kPage);
  CControl& panel = page.GetContentView().Add<CControl>();
  panel.ApplyProperties(kPanel);
  for (int index = 0; index < kRows; ++index) {
    CControl& row = panel.GetContentView().Add<CControl>();
    row.ApplyProperties(kRow);
    row.GetView().SetY(index * kRowHeight);
    row.UpdateLook();
    for (const int x : {20, 600}) {
      CTextLabel& label = row.GetContentView().Add<CTextLabel>();
      label.GetView().SetX(x);
      label.GetView().SetSize(360, kRowHeight);
      label.GetView().SetForeColor(theme::kText);
      label.SetText(u"Memory context restore after resume");
    }
  }
  return page.GetView();
}

// The slowest frame of the slide, at the best of a few slides: the host's other work is not ours.
uint64_t MeasureSlideFrame(CView& page) {
  CApplication& application = CApplication::GetInstance();
  std::vector<uint64_t> frames(kSlideFrames, UINT64_MAX);
  for (int slide = 0; slide < kSlides; ++slide) {
    page.SetX(page.GetWidth());
    application.RunOneTurn();
    for (int frame = 0; frame < kSlideFrames; ++frame) {
      const uint64_t start = hardware::ReadTimeStamp();
      page.SetX(Interpolate(page.GetWidth(), 0, (frame + 1.0) / kSlideFrames));
      application.RunOneTurn();
      frames[frame] = std::min(frames[frame], hardware::ReadTimeStamp() - start);
    }
  }
  return *std::max_element(frames.begin(), frames.end());
}

struct BltCounter {
  uint64_t calls = 0;
};

template <class... Arguments>
EFI_STATUS EFIAPI CountBlt(Arguments... /*arguments*/) {
  ++Instance<BltCounter>().calls;
  return EFI_SUCCESS;
}

uint64_t CountIdleBlits(EFI_GRAPHICS_OUTPUT_PROTOCOL& output) {
  const auto real_blt = output.Blt;
  output.Blt = CountBlt;
  for (int turn = 0; turn < kIdleTurns; ++turn) CApplication::GetInstance().RunOneTurn();
  output.Blt = real_blt;
  return Instance<BltCounter>().calls;
}

}  // namespace
}  // namespace toolkit

EFI_STATUS ImageMain(EFI_HANDLE /*image*/) {
  using namespace toolkit;
  auto* output = LocateProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>();
  CDesktop& desktop = CDesktop::GetInstance();
  FontTable::GetInstance().LoadFonts();
  if (!output || Failed(desktop.Open(*output))) return EFI_UNSUPPORTED;
  CApplication::GetInstance().SetPointerProtocol(LocateProtocol<PointerDeviceProtocol>());

  AddPage(desktop.GetView());
  ReportMeasurement("slide-frame", MeasureSlideFrame(AddPage(desktop.GetView())));
  ReportMeasurement("idle-blits", CountIdleBlits(*output));
  FinishMeasurements();
}

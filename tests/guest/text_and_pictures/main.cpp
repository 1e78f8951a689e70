// Shows picture files from the USB drive in a row, and labels below them.

#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/desktop.h"
#include "gui/toolkit/text/font_table.h"
#include "gui/toolkit/text/text_label.h"
#include "gui/toolkit/text/tool_tip.h"
#include "gui/toolkit/theme.h"
#include "platform/protocols/image_source.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/protocol.h"
#include "resources/fonts/fonts.h"

namespace {

using namespace toolkit;

void AddPictures(CView& page) {
  int x = 20;
  for (const char* path : {"file://pictures\\a.png", "file://pictures\\b.bmp",
                           "file://pictures\\c.jpg", "file://pictures\\damaged.png"}) {
    CView& view = page.AddView();
    view.SetPosition(x, 20);
    view.SetSize(100, 75);
    view.SetImagePath(path);
    view.SetHasImage(true);
    x += 120;
  }
}

CTextLabel& AddLabel(CView& page, int y, gfx::Color color) {
  auto& label = page.Add<CTextLabel>();
  label.GetView().SetPosition(20, y);
  label.GetView().SetWidth(300);
  label.GetView().SetAutoHeight(true);
  label.GetView().SetForeColor(color);
  return label;
}

void AddLabels(CView& page) {
  auto& wrapped = AddLabel(page, 120, theme::kText);
  wrapped.GetView().SetBackColor(theme::kDialogBand);
  wrapped.SetMarginY(2);
  wrapped.SetText(
      u"This label wraps at its words and grows to three lines, \x1b[1;33;40mwhich end in yellow");

  auto& small_print = AddLabel(page, 210, theme::kTextSecondary);
  small_print.SetFontGuid(resources::kSmallPrintFont);
  small_print.SetFontSize(14);
  small_print.SetText(u"Small print: Français, Español, Русский ←↑→↓");

  auto& turned = AddLabel(page, 250, theme::kAccent);
  turned.GetView().SetRotation(10);
  turned.GetView().SetDrawShadow(true);
  turned.SetText(u"Turned, with a shadow");

  CToolTip& tip = CDesktop::GetInstance().GetToolTip();
  tip.SetText(u"Everything is drawn");
  tip.GetView().SetPosition(340, 120);
  tip.GetView().SetVisible(true);
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE) {
  LocateProtocol<ImageSourceProtocol>()->OpenPackage(&kGuiResourcePackage);
  FontTable::GetInstance().LoadFonts();
  CDesktop& desktop = CDesktop::GetInstance();
  const EFI_STATUS status = desktop.Open(*LocateProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>());
  if (Failed(status)) return status;
  desktop.GetView().SetBackColor(theme::kPage);
  AddPictures(desktop.GetView());
  AddLabels(desktop.GetView());
  CApplication::GetInstance().Run();
  return EFI_SUCCESS;
}

#include "gui/setup/dialogs/progress_popup.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "gui/setup/bridge/show_page.h"
#include "gui/setup/dialogs/dialog.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/compositor.h"
#include "gui/toolkit/runtime/desktop.h"
#include "platform/base/format.h"
#include "platform/input/keyboard.h"
#include "platform/protocols/pointer_device.h"
#include "resources/strings/dialogs.h"

namespace setup {
namespace {

enum Link : LinkId { kBar = dialog::kFirstOwnLink, kPercent };

constexpr uint64_t kComplete = 100;

constexpr ItemRow ProgressPopup[] = {
    {.widget = Widget::kPage, .box = kFullScreen},
    dialog::kScrim,
    dialog::Band(279, 210),
    dialog::Title({225, 289, 600}),
    dialog::Rule(225, 320, 600),
    dialog::Text({225, 329, 600}),
    {.link = kBar,
     .widget = Widget::kProgressBar,
     .value_type = toolkit::ValueType::kInt64,
     .box = {225, 415, 600, 20}},
    {.link = kPercent, .box = {225, 445, 600}, .style = dialog::look::kText},
};

struct OpenPopup {
  ReturnPoint origin;
  PageTree tree = BuildPageTree(ProgressPopup);
};

std::optional<OpenPopup>& Popup() { return SessionState<std::optional<OpenPopup>>(); }

// The pointer is not read while the popup is open, so its cursor would only stand frozen.
void ShowCursor(bool shown) {
  toolkit::CDesktop::GetInstance().GetCursorView().SetVisible(shown);
  if (auto* pointer = toolkit::CApplication::GetInstance().GetPointerProtocol()) {
    pointer->SetReporting(shown ? PointerDeviceProtocol::kReportingOn
                                : PointerDeviceProtocol::kReportingOff);
  }
}

void Paint(const DialogText& title, const DialogText& text, uint32_t percent,
           const std::u16string& percent_text) {
  if (!Popup()) {
    Popup().emplace();
    ShowCursor(false);
  }
  PageNode& tree = *Popup()->tree;
  SetNodeValue(NodeAt(tree, dialog::kTitle), title.text);
  SetNodeValue(NodeAt(tree, dialog::kText), text.text);
  SetNodeValue(NodeAt(tree, kBar), percent);
  SetNodeValue(NodeAt(tree, kPercent), percent_text);
  ShowPage(&tree);
  toolkit::CCompositor::GetInstance().RenderFrame();
}

// Callers hand in 64 bits; cut to fewer before the clamp, a huge percent would wrap round to a
// small one.
uint32_t Clamped(uint64_t percent) { return static_cast<uint32_t>(std::min(percent, kComplete)); }

}  // namespace

void OpenProgressPopup(const DialogText& title, const DialogText& text, uint64_t percent) {
  Paint(title, text, Clamped(percent), u"");
}

void UpdateProgressPopup(const DialogText& title, const DialogText& text, uint64_t percent) {
  const uint32_t shown = Clamped(percent);
  Paint(title, text, shown, FormatString(GetLocalizedString(str::ProgressPercent), shown));
}

void CloseProgressPopup() {
  if (!Popup()) return;
  // What was typed during the wait was not meant for whatever comes next.
  std::ignore = ReadKey(QueuedKeys::kDiscard);
  ShowCursor(true);
  Popup()->origin.Return();
  Popup().reset();
}

}  // namespace setup

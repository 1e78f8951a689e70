#include "gui/setup/input_panel/input_panel.h"

#include <algorithm>
#include <utility>

#include "gui/setup/input_panel/panel_picture.h"
#include "gui/setup/input_panel/panel_window.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/desktop.h"
#include "platform/base/instance.h"
#include "platform/protocols/input_panel.h"
#include "platform/uefi/protocol.h"

namespace setup {
namespace {

using toolkit::InputPanelKind;
using BltPixel = EFI_GRAPHICS_OUTPUT_BLT_PIXEL;
using GraphicsOutput = EFI_GRAPHICS_OUTPUT_PROTOCOL;

enum class WindowChange : uint8_t { kNone, kShow, kHide };

// An Instance and not session state, since the driver can call at any time.
struct InputPanel {
  InputPanelProtocol* driver = nullptr;  // Null until the first use in a run of setup.
  toolkit::Weak<CInputPanelWindow> window;
  PanelPicture picture;
  // A driver may draw from a timer, in the middle of a frame. So its Blt only touches the picture,
  // and leaves this for the loop.
  WindowChange change = WindowChange::kNone;

  GraphicsOutput* real_output = nullptr;
  GraphicsOutput output{};
  PointerDeviceProtocol* real_pointer = nullptr;
  PointerDeviceProtocol pointer{};

  bool shown_by_toggle = false;
  bool shown_for_edit = false;
  bool kept_for_after_dialog = false;
};

InputPanel& Panel() { return Instance<InputPanel>(); }

bool IsShown() { return Panel().driver && Panel().driver->IsShown != 0; }

gfx::Rect PanelArea() {
  InputPanelProtocol* driver = Panel().driver;
  uint32_t x = 0;
  uint32_t y = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  driver->GetPosition(driver, 0, &y, &x);
  driver->GetSize(driver, &width, &height);
  const auto bounded = [](uint32_t length) {
    return static_cast<int>(std::min<uint32_t>(length, gfx::Bitmap::kMaxSide));
  };
  return gfx::Rect::FromSize(bounded(x), bounded(y), bounded(width), bounded(height));
}

// The edge itself is outside.
bool TakesPointerAt(gfx::Point point) {
  if (Panel().window && Panel().window->IsBeingDragged()) return false;
  const gfx::Rect area = PanelArea();
  return area.left < point.x && point.x < area.right && area.top < point.y && point.y < area.bottom;
}

// ---- The graphics output that the driver gets

EFI_STATUS EFIAPI PanelQueryMode(GraphicsOutput* /*self*/, uint32_t mode, size_t* info_size,
                                 EFI_GRAPHICS_OUTPUT_MODE_INFORMATION** info) {
  return Panel().real_output->QueryMode(Panel().real_output, mode, info_size, info);
}

EFI_STATUS EFIAPI PanelSetMode(GraphicsOutput* /*self*/, uint32_t mode) {
  return Panel().real_output->SetMode(Panel().real_output, mode);
}

// The driver's buffer is always used from its start, and has no padding between its rows.
EFI_STATUS EFIAPI PanelBlt(GraphicsOutput* /*self*/, BltPixel* buffer,
                           EFI_GRAPHICS_OUTPUT_BLT_OPERATION operation, size_t source_x,
                           size_t source_y, size_t destination_x, size_t destination_y,
                           size_t width, size_t height, size_t /*bytes_per_row*/) {
  InputPanel& panel = Panel();
  if (!panel.driver || !panel.window) return EFI_NOT_FOUND;
  if (operation == EfiBltVideoToBltBuffer && buffer) {
    panel.picture.Read(PanelArea(), {buffer, source_x, source_y, width, height});
  } else if (operation == EfiBltBufferToVideo && buffer) {
    const gfx::Rect area = PanelArea();
    // A block of the panel's size is the whole panel, wherever it is said to go.
    const bool whole = std::cmp_equal(width, area.Width()) && std::cmp_equal(height, area.Height());
    panel.picture.Draw(area, {buffer, whole ? area.left : destination_x,
                              whole ? area.top : destination_y, width, height});
    panel.change = WindowChange::kShow;
  } else if (operation == EfiBltBufferToVideo) {
    panel.change = WindowChange::kHide;
  }
  return EFI_SUCCESS;
}

// ---- The pointer that the driver gets

EFI_STATUS EFIAPI PanelPointerGetPosition(int32_t* x, int32_t* y, int32_t* z) {
  if (!IsShown()) return EFI_UNSUPPORTED;
  gfx::Point point;
  int32_t depth = 0;
  const bool inside = !Failed(Panel().real_pointer->GetPosition(&point.x, &point.y, &depth)) &&
                      TakesPointerAt(point);
  if (x) *x = inside ? point.x : 0;
  if (y) *y = inside ? point.y : 0;
  if (z) *z = inside ? depth : 0;
  return inside ? EFI_SUCCESS : EFI_NOT_READY;
}

EFI_STATUS EFIAPI PanelPointerGetStateCode(PointerStateCode* code) {
  const EFI_STATUS status = PanelPointerGetPosition(nullptr, nullptr, nullptr);
  if (status == EFI_SUCCESS) Panel().real_pointer->GetStateCode(code);
  if (status == EFI_NOT_READY) *code = PointerStateCode::kNeutral;
  return status;
}

// ---- The window

void UpdateWindow() {
  InputPanel& panel = Panel();
  const WindowChange change = std::exchange(panel.change, WindowChange::kNone);
  if (change == WindowChange::kNone || !panel.window) return;
  if (change == WindowChange::kShow) panel.window->Refresh(PanelArea(), panel.picture.Get());
  panel.window->GetView().SetVisible(change == WindowChange::kShow);
}

void FetchWholePicture() {
  InputPanel& panel = Panel();
  const gfx::Rect area = PanelArea();
  auto buffer = gfx::Bitmap::Create(area.Width(), area.Height());
  if (!buffer) return;
  auto* pixels = reinterpret_cast<BltPixel*>(buffer->Pixels().data());
  panel.driver->GetPixels(panel.driver, &pixels);
  if (!pixels) return;
  PanelBlt(nullptr, pixels, EfiBltBufferToVideo, 0, 0, 0, 0, area.Width(), area.Height(), 0);
}

void ShowPanelWindow() {
  InputPanel& panel = Panel();
  panel.driver->Show(panel.driver);
  FetchWholePicture();
  panel.change = WindowChange::kShow;
  UpdateWindow();
  panel.window->GetView().BringToFront();
}

void HidePanelWindow() {
  InputPanel& panel = Panel();
  panel.driver->Hide(panel.driver);
  panel.change = WindowChange::kHide;
  UpdateWindow();
}

// ---- Start and end

void ReleaseInputPanel() {
  InputPanel& panel = Panel();
  panel.driver->Hide(panel.driver);
  panel.driver->Stop(panel.driver);
  panel.driver->SetPointer(panel.driver, nullptr);
  panel.driver->SetGraphicsOutput(panel.driver, nullptr, 0);
  if (panel.window) panel.window->GetView().RemoveFromParent();
  panel = {};
}

EFI_STATUS StartDriver() {
  InputPanel& panel = Panel();
  auto* driver = LocateProtocol<InputPanelProtocol>();
  panel.real_output = LocateProtocol<GraphicsOutput>();
  panel.real_pointer = toolkit::CApplication::GetInstance().GetPointerProtocol();
  if (!driver || !panel.real_output || !panel.real_pointer) return EFI_NOT_FOUND;

  panel.output = {PanelQueryMode, PanelSetMode, PanelBlt, panel.real_output->Mode};
  panel.pointer = *panel.real_pointer;
  panel.pointer.GetPosition = PanelPointerGetPosition;
  panel.pointer.GetStateCode = PanelPointerGetStateCode;

  panel.driver = driver;
  AtSessionEnd(ReleaseInputPanel);
  driver->SetPointer(driver, &panel.pointer);
  driver->SetGraphicsOutput(driver, &panel.output, 1);
  driver->Start(driver);
  return EFI_SUCCESS;
}

void MoveDriverTo(gfx::Point corner) {
  if (auto* driver = Panel().driver) driver->SetPosition(driver, 0, corner.y, corner.x);
}

EFI_STATUS EnsureInputPanel() {
  if (!Panel().driver) RETURN_IF_FAILED(StartDriver());
  if (!Panel().window) {
    Panel().window =
        &toolkit::CDesktop::GetInstance().GetView().Add<CInputPanelWindow>(MoveDriverTo);
  }
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS ShowInputPanel(InputPanelKind kind) {
  RETURN_IF_FAILED(EnsureInputPanel());
  InputPanel& panel = Panel();
  if (kind != InputPanelKind::kDefault) {
    panel.driver->SetMode(panel.driver, kind == InputPanelKind::kDecimal ? InputPanelMode::kDigits
                                                                         : InputPanelMode::kText);
  }
  if (!panel.shown_by_toggle && !IsShown()) ShowPanelWindow();
  panel.window->GetView().BringToFront();
  panel.shown_for_edit = !panel.shown_by_toggle;
  return EFI_SUCCESS;
}

void HideInputPanel() {
  InputPanel& panel = Panel();
  if (!panel.driver) return;
  if (std::exchange(panel.shown_for_edit, false)) HidePanelWindow();
  panel.driver->SetMode(panel.driver, InputPanelMode::kDefault);
}

EFI_STATUS ToggleInputPanel() {
  RETURN_IF_FAILED(EnsureInputPanel());
  Panel().shown_for_edit = false;
  Panel().shown_by_toggle = !IsShown();
  if (IsShown()) {
    HidePanelWindow();
  } else {
    ShowPanelWindow();
  }
  return EFI_SUCCESS;
}

void KeepInputPanelWithPage(bool is_dialog) {
  InputPanel& panel = Panel();
  if (is_dialog ? panel.shown_by_toggle : panel.kept_for_after_dialog) {
    ToggleInputPanel();
    panel.kept_for_after_dialog = is_dialog;
  } else if (IsShown() && panel.window) {
    panel.window->GetView().BringToFront();
  }
}

bool RoutePanelPointer(gfx::Point point) {
  InputPanel& panel = Panel();
  if (!panel.driver) return false;
  const bool taken = IsShown() && TakesPointerAt(point);
  panel.driver->SetPointer(panel.driver, taken ? &panel.pointer : nullptr);
  UpdateWindow();
  return taken;
}

bool IsInputPanelPressed() { return Panel().window && Panel().window->IsPressed(); }

}  // namespace setup

#include "board/input_panel/panel_driver.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "board/devices/keyboard.h"
#include "board/image.h"
#include "board/input_panel/key_pad.h"
#include "platform/base/instance.h"
#include "platform/protocols/input_panel.h"
#include "platform/uefi/firmware_volume.h"

namespace board {
namespace {

constexpr EFI_GUID kFontFile = "10131007-9EDD-469F-A07A-6D875C1FF85F"_guid;
constexpr int kBottomMargin = 8;

using BltPixel = EFI_GRAPHICS_OUTPUT_BLT_PIXEL;

class PanelDriver : public InputPanelProtocol {
 public:
  PanelDriver() : InputPanelProtocol{} {
    Start = Call<&PanelDriver::OnStart>;
    Stop = Call<&PanelDriver::OnStop>;
    Show = Call<&PanelDriver::OnShow>;
    Hide = Call<&PanelDriver::OnHide>;
    SetMode = Call<&PanelDriver::OnSetMode>;
    GetSize = Call<&PanelDriver::OnGetSize>;
    SetPosition = Call<&PanelDriver::OnSetPosition>;
    GetPosition = Call<&PanelDriver::OnGetPosition>;
    SetPointer = Call<&PanelDriver::OnSetPointer>;
    SetGraphicsOutput = Call<&PanelDriver::OnSetGraphicsOutput>;
    GetPixels = Call<&PanelDriver::OnGetPixels>;
  }

 private:
  template <auto kOperation, typename... Arguments>
  static EFI_STATUS EFIAPI Call(Self* self, Arguments... arguments) {
    (static_cast<PanelDriver*>(self)->*kOperation)(arguments...);
    return EFI_SUCCESS;
  }

  void OnStart() {
    typeface_.reset();
    if (const auto section = ReadFvRawSection(kFontFile)) font_file_ = ToVector(section->Span());
    typeface_ = gfx::Typeface::Create(font_file_);
  }

  void OnStop() {
    typeface_.reset();
    font_file_ = Bytes{};
    moved_to_.reset();
  }

  void OnShow() {
    IsShown = 1;
    Draw();
  }

  void OnHide() {
    if (std::exchange(IsShown, 0) != 0) Blit(nullptr);
  }

  void OnSetMode(InputPanelMode mode) {
    pad_ = KeyPad{mode == InputPanelMode::kDigits ? KeyPad::Kind::kDigits : KeyPad::Kind::kText};
    Draw();
  }

  void OnGetSize(uint32_t* width, uint32_t* height) const {
    *width = pad_.Width();
    *height = pad_.Height();
  }

  void OnSetPosition(uint32_t /*zero*/, uint32_t y, uint32_t x) {
    moved_to_ = {static_cast<int>(x), static_cast<int>(y)};
  }

  void OnGetPosition(uint32_t /*zero*/, uint32_t* y, uint32_t* x) const {
    *x = Corner().x;
    *y = Corner().y;
  }

  void OnSetGraphicsOutput(EFI_GRAPHICS_OUTPUT_PROTOCOL* output, uint8_t /*in_use*/) {
    output_ = output;
  }

  void OnGetPixels(BltPixel** buffer) const {
    const auto picture = pad_.Draw(typeface_.get());
    if (picture) std::memcpy(*buffer, picture->Pixels().data(), picture->Pixels().size_bytes());
  }

  // Setup calls this after every reading of the pointer, so no click falls between two looks.
  void OnSetPointer(PointerDeviceProtocol* pointer) {
    PointerStateCode code{};
    gfx::Point point;
    int32_t z = 0;
    const bool down = pointer && !Failed(pointer->GetStateCode(&code)) &&
                      code == PointerStateCode::kLeftButton &&
                      !Failed(pointer->GetPosition(&point.x, &point.y, &z));
    if (std::exchange(button_down_, down) == down) return;
    if (!down) {
      pad_.Release();
    } else if (const auto character = pad_.Press({point.x - Corner().x, point.y - Corner().y})) {
      InjectKey(*character);
    }
    Draw();
  }

  // At the bottom in the middle until it is moved, and on the screen whatever its size.
  gfx::Point Corner() const {
    if (!output_) return {};
    const auto& screen = *output_->Mode->Info;
    const int right = static_cast<int>(screen.HorizontalResolution) - pad_.Width();
    const int bottom = static_cast<int>(screen.VerticalResolution) - pad_.Height();
    const gfx::Point wanted = moved_to_.value_or(gfx::Point{right / 2, bottom - kBottomMargin});
    return {std::max(0, std::min(wanted.x, right)), std::max(0, std::min(wanted.y, bottom))};
  }

  void Draw() const {
    if (IsShown == 0) return;
    if (auto picture = pad_.Draw(typeface_.get())) {
      Blit(reinterpret_cast<BltPixel*>(picture->Pixels().data()));
    }
  }

  // No pixels take the panel off the screen.
  void Blit(BltPixel* pixels) const {
    if (!output_) return;
    output_->Blt(output_, pixels, EfiBltBufferToVideo, 0, 0, Corner().x, Corner().y, pad_.Width(),
                 pad_.Height(), 0);
  }

  KeyPad pad_{KeyPad::Kind::kText};
  std::optional<gfx::Point> moved_to_;
  bool button_down_ = false;
  EFI_GRAPHICS_OUTPUT_PROTOCOL* output_ = nullptr;
  Bytes font_file_;
  std::unique_ptr<gfx::Typeface> typeface_;
};

}  // namespace

EFI_STATUS InstallInputPanel() { return Publish<InputPanelProtocol>(Instance<PanelDriver>()); }

}  // namespace board

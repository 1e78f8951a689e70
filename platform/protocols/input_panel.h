// A driver that draws a keyboard on the screen and turns clicks on it into keys. It draws through
// the graphics output, and reads the pointer, that it is given.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/protocols/pointer_device.h"
#include "platform/uefi/protocols/graphics_output.h"

enum class InputPanelMode : uint8_t { kDefault = 0, kDigits = 1, kText = 3 };

struct InputPanelProtocol {
  static constexpr EFI_GUID kGuid = "96FD60F3-0BC8-4A11-84F1-2EB1CB5BA5A3"_guid;
  using Self = InputPanelProtocol;

  EFI_STATUS(EFIAPI* Start)(Self* self);
  void* unused_1_to_2[2];
  EFI_STATUS(EFIAPI* Show)(Self* self);
  EFI_STATUS(EFIAPI* Hide)(Self* self);
  void* unused_5_to_6[2];
  EFI_STATUS(EFIAPI* SetMode)(Self* self, InputPanelMode mode);
  EFI_STATUS(EFIAPI* GetSize)(Self* self, uint32_t* width, uint32_t* height);
  // Of the top-left corner. Mind the order: y comes first.
  EFI_STATUS(EFIAPI* SetPosition)(Self* self, uint32_t zero, uint32_t y, uint32_t x);
  EFI_STATUS(EFIAPI* GetPosition)(Self* self, uint32_t zero, uint32_t* y, uint32_t* x);
  // Null while the pointer is not over the panel.
  EFI_STATUS(EFIAPI* SetPointer)(Self* self, PointerDeviceProtocol* pointer);
  uint8_t IsShown;
  EFI_STATUS(EFIAPI* Stop)(Self* self);
  EFI_STATUS(EFIAPI* SetGraphicsOutput)(Self* self, EFI_GRAPHICS_OUTPUT_PROTOCOL* output,
                                        uint8_t in_use);
  void* unused_15;
  // Fills the buffer with the whole panel, or points it at a picture of the driver's own.
  EFI_STATUS(EFIAPI* GetPixels)(Self* self, EFI_GRAPHICS_OUTPUT_BLT_PIXEL** buffer);
};
static_assert(offsetof(InputPanelProtocol, Show) == 0x18);
static_assert(offsetof(InputPanelProtocol, SetMode) == 0x38);
static_assert(offsetof(InputPanelProtocol, IsShown) == 0x60);
static_assert(offsetof(InputPanelProtocol, SetGraphicsOutput) == 0x70);
static_assert(offsetof(InputPanelProtocol, GetPixels) == 0x80);

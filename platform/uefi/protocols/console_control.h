// Switches the console between text and graphics, and locks its input.
#pragma once

#include "platform/uefi/types.h"

enum EFI_CONSOLE_CONTROL_SCREEN_MODE : uint32_t {
  EfiConsoleControlScreenText,
  EfiConsoleControlScreenGraphics,
};

struct EFI_CONSOLE_CONTROL_PROTOCOL {
  static constexpr EFI_GUID kGuid = "F42F7782-012E-4C12-9956-49F94304F721"_guid;

  // The last two results may be null.
  EFI_STATUS(EFIAPI* GetMode)(EFI_CONSOLE_CONTROL_PROTOCOL* self,
                              EFI_CONSOLE_CONTROL_SCREEN_MODE* mode, bool* graphics_exists,
                              bool* std_in_locked);
  EFI_STATUS(EFIAPI* SetMode)(EFI_CONSOLE_CONTROL_PROTOCOL* self,
                              EFI_CONSOLE_CONTROL_SCREEN_MODE mode);
  // Keys are withheld until `password` has been typed.
  EFI_STATUS(EFIAPI* LockStdIn)(EFI_CONSOLE_CONTROL_PROTOCOL* self, const char16_t* password);
};
static_assert(sizeof(EFI_CONSOLE_CONTROL_PROTOCOL) == 24);

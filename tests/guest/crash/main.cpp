// Crashes, for the test that a crash leads back to its source line.

#include "platform/runtime/image_main.h"

EFI_STATUS ImageMain(EFI_HANDLE) {
  asm volatile("ud2");
  return EFI_SUCCESS;
}

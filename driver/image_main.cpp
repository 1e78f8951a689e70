#include "platform/runtime/image_main.h"

#include "driver/driver.h"

EFI_STATUS ImageMain(EFI_HANDLE image) { return driver::Main(image); }

// `ImageSourceProtocol`: a package is the firmware file of the same GUID, made from board/images/
// by tools/volume/pictures.py.
#pragma once

#include "platform/base/status.h"

namespace board {

EFI_STATUS InstallImageSource();

}  // namespace board

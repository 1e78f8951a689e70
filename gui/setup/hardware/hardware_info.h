// What each entry into setup finds out about the board, once the values are loaded.
#pragma once

#include "gui/setup/hardware/fan_data.h"
#include "gui/setup/hardware/storage_list.h"

namespace setup {

inline void PrepareHardwareInfo() {
  LoadFanData();
  BuildStorageList();
}

}  // namespace setup

// The compiled setup data of the virtual board, as the build has made it.
#pragma once

#include <fstream>
#include <iterator>

#include "platform/base/bytes.h"
#include "tests/fake/folders.h"

inline Bytes BoardSetupData() {
  std::ifstream file{fake::BuildPath("generated/board/setup_data.bin"), std::ios::binary};
  return {std::istreambuf_iterator<char>{file}, {}};
}

#include "tests/fake/folders.h"

namespace fake {

std::string SourcePath(std::string_view relative) { return SOURCE_FOLDER "/" + std::string{relative}; }

std::string BuildPath(std::string_view relative) { return BUILD_FOLDER "/" + std::string{relative}; }

}  // namespace fake

// Where tests find reference files and what the build has made.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/bytes.h"

namespace fake {

std::string SourcePath(std::string_view relative);
std::string BuildPath(std::string_view relative);

// Empty for a file that cannot be read.
Bytes ReadHostFile(const std::string& path);

}  // namespace fake

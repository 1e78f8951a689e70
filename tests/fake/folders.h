// Where tests find reference files and what the build has made.
#pragma once

#include <string>
#include <string_view>

namespace fake {

std::string SourcePath(std::string_view relative);
std::string BuildPath(std::string_view relative);

}  // namespace fake

#include "tests/fake/folders.h"

#include <filesystem>
#include <fstream>

namespace fake {

std::string SourcePath(std::string_view relative) {
  return SOURCE_FOLDER "/" + std::string{relative};
}

std::string BuildPath(std::string_view relative) {
  return BUILD_FOLDER "/" + std::string{relative};
}

Bytes ReadHostFile(const std::string& path) {
  std::ifstream file{path, std::ios::binary};
  Bytes bytes(file ? std::filesystem::file_size(path) : 0);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

}  // namespace fake

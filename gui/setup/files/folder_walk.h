// Where the user stands among the folders of a drive, as the profile and flash tools show it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gui/setup/files/file_system_list.h"

namespace setup {

class FolderWalk {
 public:
  // Both arguments must outlive the walk.
  FolderWalk(const FileSystemList& file_systems, std::span<const std::u16string_view> patterns)
      : file_systems_{file_systems}, patterns_{patterns} {}

  // Ends in a backslash.
  const std::u16string& CurrentPath() const { return current_path_; }
  // One line of text for each entry. A folder that cannot be read has none.
  std::vector<std::u16string> Rows() const;

  void GoTo(std::u16string folder);
  void Refresh();
  // Enters the folder of a row, or gives the full path of its file.
  std::optional<std::u16string> Choose(size_t row);

 private:
  const FileSystemList& file_systems_;
  std::span<const std::u16string_view> patterns_;
  std::u16string current_path_;
  DirectoryListing listing_;
};

}  // namespace setup

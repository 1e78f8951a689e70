#include "gui/setup/files/folder_walk.h"

#include "platform/base/format.h"

namespace setup {
namespace {

std::u16string RowText(const DirectoryEntry& entry) {
  const EFI_TIME& at = entry.modified;
  const auto time =
      FormatString(u"%02d/%02d/%d %02d:%02d", at.Month, at.Day, at.Year, at.Hour, at.Minute);
  if (entry.is_directory)
    return FormatString(u"%s          %s        %s", time, u"<DIR>", entry.name);
  return FormatString(u"%s     %10ld        %s", time, entry.size, entry.name);
}

std::u16string ParentOf(const std::u16string& folder) {
  const size_t separator = folder.rfind(u'\\', folder.size() - 2);
  return separator == folder.npos ? folder : folder.substr(0, separator + 1);
}

}  // namespace

std::vector<std::u16string> FolderWalk::Rows() const {
  std::vector<std::u16string> rows;
  for (const DirectoryEntry& entry : listing_) rows.push_back(RowText(entry));
  return rows;
}

void FolderWalk::GoTo(std::u16string folder) {
  current_path_ = std::move(folder);
  Refresh();
}

void FolderWalk::Refresh() {
  listing_ = file_systems_.ReadDirectory(current_path_, patterns_).ValueOr({});
}

std::optional<std::u16string> FolderWalk::Choose(size_t row) {
  if (row >= listing_.size()) return std::nullopt;
  const DirectoryEntry& entry = listing_[row];
  if (!entry.is_directory) return current_path_ + entry.name;
  GoTo(entry.name == u".." ? ParentOf(current_path_) : current_path_ + entry.name + u'\\');
  return std::nullopt;
}

}  // namespace setup

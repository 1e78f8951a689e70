/*
 * Keeps a volume's files as a tree in which parents own their children and children point back
 * weakly. Find walks a path one name at a time through Step, while AddChild and Unlink change the
 * tree. A node has to be held by a shared_ptr, because these methods take pointers to themselves.
 */
#include "tests/fake/storage/file_tree.h"

#include <algorithm>

#include "platform/base/text.h"

namespace fake {
namespace {

std::shared_ptr<FileNode> Step(const std::shared_ptr<FileNode>& from, std::u16string_view name) {
  // An empty name stays in place, so a path ending in a backslash still gives its directory.
  if (name.empty() || name == u".") return from;
  // The root has no parent, so going above it gives null and ends the walk in Find.
  if (name == u"..") return from->parent.lock();
  for (const auto& child : from->children) {
    if (EqualIgnoringCase(child->name, name)) return child;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<FileNode> FileNode::Find(std::u16string_view path) {
  std::shared_ptr<FileNode> node = shared_from_this();
  if (path.starts_with(u'\\')) {
    while (auto above = node->parent.lock()) node = above;
  }
  for (const std::u16string_view step : Split(path, u"\\")) {
    node = Step(node, step);
    if (!node) break;
  }
  return node;
}

std::shared_ptr<FileNode> FileNode::AddChild(std::u16string_view child_name,
                                             uint64_t child_attributes) {
  // Nothing here looks for an existing child of that name; callers have to do so first.
  const auto& child = children.emplace_back(std::make_shared<FileNode>());
  child->name = child_name;
  child->attributes = child_attributes;
  child->parent = weak_from_this();
  return child;
}

void FileNode::Unlink() {
  // The node keeps its parent pointer after it leaves the list. For a root this does nothing.
  if (const auto above = parent.lock()) std::erase(above->children, shared_from_this());
}

size_t FileNode::UsedSpace() const {
  size_t used = data.size();
  for (const auto& child : children) used += child->UsedSpace();
  return used;
}

bool IsValidFileName(std::u16string_view name) {
  constexpr size_t kLongestName = 255;
  return !name.empty() && name.size() <= kLongestName &&
         name.find_first_of(u"\"*/:<>?\\|") == name.npos &&
         std::ranges::none_of(name, [](char16_t character) { return character < u' '; });
}

}  // namespace fake

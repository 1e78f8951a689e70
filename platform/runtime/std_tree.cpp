// The out-of-line part of std::map and std::set.
//
// The headers need a search tree whose header node holds the root and both ends. They leave the
// balancing to us, so this is a treap, which is far shorter than a red-black tree: a node's
// priority is a hash of its address. The colour only tells the header (red) from the nodes (black).

#include <cstdint>
#include <map>

namespace {

using Node = std::_Rb_tree_node_base;

uint64_t Priority(const Node* node) {
  auto bits = reinterpret_cast<uint64_t>(node);
  for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 31) * 0x9E3779B97F4A7C15;
  return bits;
}

Node*& LinkTo(Node* node, Node& header) {
  if (node->_M_parent == &header) return header._M_parent;
  return node->_M_parent->_M_left == node ? node->_M_parent->_M_left : node->_M_parent->_M_right;
}

// Makes a node the parent of its parent.
void RotateUp(Node* node, Node& header) {
  Node* parent = node->_M_parent;
  const bool is_left = parent->_M_left == node;
  Node*& inner = is_left ? node->_M_right : node->_M_left;
  LinkTo(parent, header) = node;
  (is_left ? parent->_M_left : parent->_M_right) = inner;
  if (inner) inner->_M_parent = parent;
  inner = parent;
  node->_M_parent = parent->_M_parent;
  parent->_M_parent = node;
}

bool IsHeader(const Node* node) { return node->_M_color == std::_S_red; }

// The neighbour in the direction of `ahead`; the header when there is none.
Node* Step(Node* node, Node* Node::* ahead, Node* Node::* behind) {
  if (node->*ahead) {
    for (node = node->*ahead; node->*behind;) node = node->*behind;
    return node;
  }
  while (!IsHeader(node->_M_parent) && node->_M_parent->*ahead == node) node = node->_M_parent;
  return node->_M_parent;
}

}  // namespace

namespace std {

Node* _Rb_tree_increment(Node* node) noexcept {
  return Step(node, &Node::_M_right, &Node::_M_left);
}

Node* _Rb_tree_decrement(Node* node) noexcept {
  return IsHeader(node) ? node->_M_right : Step(node, &Node::_M_left, &Node::_M_right);
}

const Node* _Rb_tree_increment(const Node* node) noexcept {
  return _Rb_tree_increment(const_cast<Node*>(node));
}

const Node* _Rb_tree_decrement(const Node* node) noexcept {
  return _Rb_tree_decrement(const_cast<Node*>(node));
}

void _Rb_tree_insert_and_rebalance(const bool as_left, Node* node, Node* parent,
                                   Node& header) noexcept {
  *node = {._M_color = _S_black, ._M_parent = parent};
  if (parent == &header) {
    header._M_parent = header._M_left = header._M_right = node;
    return;
  }
  const auto side = as_left ? &Node::_M_left : &Node::_M_right;
  parent->*side = node;
  if (header.*side == parent) header.*side = node;
  while (node->_M_parent != &header && Priority(node) > Priority(node->_M_parent))
    RotateUp(node, header);
}

Node* _Rb_tree_rebalance_for_erase(Node* const node, Node& header) noexcept {
  if (header._M_left == node) header._M_left = _Rb_tree_increment(node);
  if (header._M_right == node) header._M_right = _Rb_tree_decrement(node);
  while (node->_M_left && node->_M_right) {
    RotateUp(Priority(node->_M_left) > Priority(node->_M_right) ? node->_M_left : node->_M_right,
             header);
  }
  Node* child = node->_M_left ? node->_M_left : node->_M_right;
  LinkTo(node, header) = child;
  if (child) child->_M_parent = node->_M_parent;
  return node;
}

}  // namespace std

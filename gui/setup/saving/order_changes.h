// The boot and driver priorities as the review of changes lists them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace setup {

struct OrderChange {
  std::u16string line;
  uint32_t order_index;  // The value cache's variable that holds the order.
  // The variables of the options that the position named before and names now.
  std::vector<std::u16string> option_variables = {};
};

// One line "Boot Option #n [old]->[new]" for each position of a priority list that names another
// option than it did at setup entry, the options named as the list's rows name them. The boot and
// driver orders come first, then the legacy devices' order within each group, whose lines start
// with the title of the group's page.
std::vector<OrderChange> CollectOrderChanges();

}  // namespace setup

#include "forms/expression/value.h"

namespace forms {

std::optional<int> CompareValues(const EXPR_VALUE& a, const EXPR_VALUE& b) {
  if (a.IsScalar() && b.IsScalar()) {
    const auto difference = static_cast<int64_t>(a.number - b.number);
    if (difference == 0) return 0;
    return difference > 0 ? 1 : -1;
  }
  if (a.text && b.text) return a.text->compare(*b.text);
  return std::nullopt;
}

}  // namespace forms

// Class identity without run-time type information. A class names its parent with
// `using Base = Parent;`, and the root of a hierarchy has `using Base = void;`.

#pragma once

namespace toolkit {

// Compared by address.
struct ClassTag {
  const ClassTag* base = nullptr;

  constexpr bool IsKindOf(const ClassTag& other) const {
    for (const ClassTag* tag = this; tag; tag = tag->base) {
      if (tag == &other) return true;
    }
    return false;
  }
};

template <class T>
inline constexpr ClassTag kClassTag{&kClassTag<typename T::Base>};

template <>
inline constexpr ClassTag kClassTag<void>{};

}  // namespace toolkit

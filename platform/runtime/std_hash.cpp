// The out-of-line part of std::unordered_map and std::shared_ptr.

#include <memory>
#include <unordered_map>

namespace std {

// FNV-1a.
size_t _Hash_bytes(const void* data, size_t size, size_t seed) {
  size_t hash = seed ^ 0xCBF29CE484222325;
  for (size_t i = 0; i < size; ++i)
    hash = (hash ^ static_cast<const unsigned char*>(data)[i]) * 0x100000001B3;
  return hash;
}

size_t __detail::_Prime_rehash_policy::_M_next_bkt(size_t wanted) const {
  const auto is_prime = [](size_t odd) {
    for (size_t divisor = 3; divisor * divisor <= odd; divisor += 2) {
      if (odd % divisor == 0) return false;
    }
    return true;
  };
  if (wanted == 0) return 1;
  size_t buckets = wanted | 1;
  while (!is_prime(buckets)) buckets += 2;
  _M_next_resize = buckets;
  return buckets;
}

pair<bool, size_t> __detail::_Prime_rehash_policy::_M_need_rehash(size_t buckets, size_t elements,
                                                                  size_t added) const {
  if (elements + added <= _M_next_resize) return {false, 0};
  return {true, _M_next_bkt(max(elements + added, 2 * buckets))};
}

// Asked only on behalf of code that was compiled with type information.
bool _Sp_make_shared_tag::_S_eq(const type_info&) noexcept { return false; }

}  // namespace std

/*
 * Keeps key-value pairs in one vector and finds a key by scanning it, so iteration follows
 * insertion order and lookup time grows with the size. New keys enter through operator[], which
 * ata also uses, and its search first is what keeps keys unique. Keys are not const in the pairs,
 * so code holding a mutable iterator must not change them.
 */
#pragma once
// A small map that keeps its keys in insertion order (the file order of the business JSON).
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pilta {

template <class K, class V>
class SiraliHarita {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  iterator begin() { return ogeler_.begin(); }
  iterator end() { return ogeler_.end(); }
  const_iterator begin() const { return ogeler_.begin(); }
  const_iterator end() const { return ogeler_.end(); }
  std::size_t size() const { return ogeler_.size(); }
  bool empty() const { return ogeler_.empty(); }
  void clear() { ogeler_.clear(); }

  iterator find(const K& k) {
    return std::find_if(ogeler_.begin(), ogeler_.end(),
                        [&](const value_type& o) { return o.first == k; });
  }
  const_iterator find(const K& k) const {
    return std::find_if(ogeler_.begin(), ogeler_.end(),
                        [&](const value_type& o) { return o.first == k; });
  }
  bool contains(const K& k) const { return find(k) != end(); }
  // Null when the key is missing. The pointer leads into the vector, so adding or erasing an entry
  // can invalidate it.
  const V* bul(const K& k) const {
    auto it = find(k);
    return it == end() ? nullptr : &it->second;
  }
  V* bul(const K& k) {
    auto it = find(k);
    return it == end() ? nullptr : &it->second;
  }
  const V& at(const K& k) const {
    auto it = find(k);
    if (it == end()) throw std::out_of_range("SiraliHarita::at");
    return it->second;
  }
  V& at(const K& k) {
    auto it = find(k);
    if (it == end()) throw std::out_of_range("SiraliHarita::at");
    return it->second;
  }
  // Inserts at the end when missing; an existing key keeps its place.
  V& operator[](const K& k) {
    auto it = find(k);
    if (it != end()) return it->second;
    // V must be default-constructible, even when ata overwrites the value at once.
    ogeler_.emplace_back(k, V{});
    return ogeler_.back().second;
  }
  void ata(const K& k, V v) { (*this)[k] = std::move(v); }
  bool erase(const K& k) {
    auto it = find(k);
    if (it == end()) return false;
    // Later entries move up one place and keep their order.
    ogeler_.erase(it);
    return true;
  }
  template <class P>
  std::size_t erase_if(P p) {
    // The predicate receives the whole pair, and the size difference is the number removed.
    auto once = ogeler_.size();
    std::erase_if(ogeler_, p);
    return once - ogeler_.size();
  }
  // Order counts: equal entries in a different order compare unequal.
  bool operator==(const SiraliHarita&) const = default;

 private:
  std::vector<value_type> ogeler_;
};

}  // namespace pilta

#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace tt {

/// A map that keeps its keys in the order they were added. Look-up is a scan, so it suits up to a few hundred keys.
/// Adding or erasing a key moves the other entries.
template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  void clear() { entries.clear(); }

  const V* Find(const K& key) const {
    for (const value_type& entry : entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  bool contains(const K& key) const { return Find(key) != nullptr; }
  V GetOr(const K& key, V fallback = {}) const {
    const V* found = Find(key);
    return found ? *found : fallback;
  }
  const V& at(const K& key) const {
    const V* found = Find(key);
    if (!found) throw Error("no such key among {}", size());
    return *found;
  }
  V& operator[](const K& key) {
    V* found = Find(key);
    return found ? *found : entries.emplace_back(key, V{}).second;
  }
  bool erase(const K& key) {
    const auto found = std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    if (found == end()) return false;
    entries.erase(found);
    return true;
  }
  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (const value_type& entry : entries) keys.push_back(entry.first);
    return keys;
  }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries;
};

/// Whether a list holds a value. Works for a list of Refs and a pointer, too.
template <class List, class T>
bool Contains(const List& list, const T& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace tt

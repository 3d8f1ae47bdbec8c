#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace tt {

/// A map in the order its keys were added, with an index for constant-time look-up. Prefer OrderedMap for a few keys.
template <class K, class V>
class SerializableDictionary {
 public:
  using key_type = K;
  using mapped_type = V;

  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }
  size_t size() const { return list.size(); }
  void clear() { *this = {}; }

  bool ContainsKey(const K& key) const { return keyPositions.contains(key); }
  const V* Find(const K& key) const {
    const auto found = keyPositions.find(key);
    return found == keyPositions.end() ? nullptr : &list[found->second].second;
  }
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  /// Throws when the key is absent.
  const V& at(const K& key) const { return list[keyPositions.at(key)].second; }
  V& operator[](const K& key) {
    const auto [position, isNew] = keyPositions.try_emplace(key, list.size());
    return isNew ? list.emplace_back(key, V{}).second : list[position->second].second;
  }

  void Add(const K& key, V value) {
    if (ContainsKey(key)) throw Error("An element with the same key already exists in the dictionary.");
    (*this)[key] = std::move(value);
  }

  bool Remove(const K& key) {
    const auto removed = keyPositions.extract(key);
    if (!removed) return false;
    list.erase(list.begin() + removed.mapped());
    for (size_t i = removed.mapped(); i < list.size(); ++i) keyPositions[list[i].first] = i;
    return true;
  }

  /// A copy, so the map may change while it is walked.
  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (const auto& [key, value] : list) keys.push_back(key);
    return keys;
  }

 private:
  std::vector<std::pair<K, V>> list;
  std::unordered_map<K, size_t> keyPositions;
};

}  // namespace tt

#pragma once

// The byte form of baked files. They are made by the build that reads them, so values are stored as they lie in memory.
// A struct that holds texts or lists names its members once, for both directions:
//
//   void Transfer(auto& io) { io(name, frames); }

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace tt {

/// Not `is_trivially_copyable`, which our vectors miss only because they start at zero.
template <class T>
inline constexpr bool kIsPlainData = std::is_trivially_destructible_v<T> && !std::is_pointer_v<T>;

class BinaryWriter {
 public:
  template <class... T>
  void operator()(const T&... values) {
    (Put(values), ...);
  }

  std::string bytes;

 private:
  template <class T>
  void Put(const T& value) {
    if constexpr (kIsPlainData<T> && !requires(T each) { each.Transfer(*this); }) {
      bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if constexpr (requires { value.size(); }) {
      Put(static_cast<uint32_t>(value.size()));
      for (const auto& item : value) Put(item);
    } else {
      const_cast<T&>(value).Transfer(*this);
    }
  }
};

class BinaryReader {
 public:
  explicit BinaryReader(std::string_view bytes) : rest(bytes) {}

  template <class... T>
  void operator()(T&... values) {
    (Take(values), ...);
  }
  /// Whether every read so far was satisfied and nothing is left over.
  bool IsWhole() const { return !cutShort && rest.empty(); }

 private:
  template <class T>
  void Take(T& value) {
    if constexpr (kIsPlainData<T> && !requires(T each) { each.Transfer(*this); }) {
      if (!Has(sizeof value)) return;
      std::memcpy(static_cast<void*>(&value), rest.data(), sizeof value);
      rest.remove_prefix(sizeof value);
    } else if constexpr (requires { value.size(); }) {
      uint32_t count = 0;
      Take(count);
      value.resize(Has(count) ? count : 0);
      for (auto& item : value) Take(item);
    } else {
      value.Transfer(*this);
    }
  }
  bool Has(size_t size) {
    cutShort = cutShort || rest.size() < size;
    return !cutShort;
  }

  std::string_view rest;
  bool cutShort = false;
};

}  // namespace tt

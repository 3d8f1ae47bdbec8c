#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace tt {

/// A loosely typed argument list: `Args(place, "door", this)`, read back with `args.Get<int>(0)`.
/// Whole numbers and enumerations read as each other, and so do texts of any kind. An object is held weakly and is
/// read as a Ref of any class or interface that it has. Everything else must be read as exactly what it was.
class Args {
 public:
  Args() = default;
  template <class... T>
    requires(sizeof...(T) > 0 && (!std::same_as<std::remove_cvref_t<T>, Args> && ...))
  explicit Args(T&&... args) {
    (Add(std::forward<T>(args)), ...);
  }

  size_t size() const { return values.size(); }
  bool empty() const { return values.empty(); }

  template <class T>
  void Add(T&& value) {
    using Plain = std::decay_t<T>;
    if constexpr (std::is_null_pointer_v<Plain>) {
      values.emplace_back(AnyRef());
    } else if constexpr (std::is_convertible_v<Plain, std::string_view>) {
      values.emplace_back(std::string(value));
    } else if constexpr (std::is_convertible_v<Plain, AnyRef>) {
      values.emplace_back(AnyRef(value));
    } else if constexpr (std::is_base_of_v<Object, Plain>) {
      values.emplace_back(AnyRef(&value));
    } else {
      values.emplace_back(static_cast<Stored<Plain>>(std::forward<T>(value)));
    }
  }

  template <class T>
  bool Is(size_t index) const {
    if constexpr (std::is_base_of_v<AnyRef, T>) {
      return Find<AnyRef>(index) && Get<T>(index);
    } else {
      return Find<Stored<T>>(index) != nullptr;
    }
  }

  /// Whether it was given as nullptr, or as an object that has since gone.
  bool IsNull(size_t index) const {
    const AnyRef* object = Find<AnyRef>(index);
    return object && !*object;
  }

  /// Throws when the argument is missing or of another kind. A Ref to an object of another class is empty.
  template <class T>
  T Get(size_t index) const {
    if constexpr (std::is_base_of_v<AnyRef, T>) {
      return T(dynamic_cast<decltype(T().get())>(Require<AnyRef>(index).GetObject()));
    } else {
      return static_cast<T>(Require<Stored<T>>(index));
    }
  }

  template <class T>
  T GetOr(size_t index, T fallback) const {
    return Is<T>(index) ? Get<T>(index) : fallback;
  }

 private:
  template <class T>
  using Stored = std::conditional_t<(std::is_integral_v<T> && !std::same_as<T, bool>) || std::is_enum_v<T>, int64_t,
                                    std::conditional_t<std::is_floating_point_v<T>, double, T>>;

  template <class T>
  const T* Find(size_t index) const {
    return index < values.size() ? std::any_cast<T>(&values[index]) : nullptr;
  }
  template <class T>
  const T& Require(size_t index) const {
    const T* value = Find<T>(index);
    if (!value) ThrowMismatch(index, TypeName<T>());
    return *value;
  }
  [[noreturn]] void ThrowMismatch(size_t index, std::string_view wanted) const;

  std::vector<std::any> values;
};

}  // namespace tt

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tt {

/// A class's name without its namespace. Works for classes that are only declared.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;  // ends in "[T = tt::Name]"
  name.remove_suffix(1);
  return name.substr(name.find_last_of(": ") + 1);
}

class Object;

namespace detail {
/// What a Ref points at. Cells are reused but never freed; the generation tells one tenant from the next.
struct Cell {
  Object* object = nullptr;
  uint32_t generation = 0;
};
[[noreturn]] void ThrowEmptyRef(std::string_view typeName);
}  // namespace detail

/// Anything that a Ref can point at and that can own handlers, routines and tweens. Main thread only.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// How the log names this object.
  virtual std::string Describe() const { return "an object"; }

 private:
  friend class AnyRef;
  detail::Cell* cell;
};

/// A Ref that has forgotten its class.
class AnyRef {
 public:
  AnyRef() = default;
  AnyRef(const Object* object) : cell(object ? object->cell : nullptr), generation(cell ? cell->generation : 0) {}

  Object* GetObject() const { return cell && cell->generation == generation ? cell->object : nullptr; }
  explicit operator bool() const { return GetObject() != nullptr; }
  /// Equal when both lead to the same object, or both to none.
  friend bool operator==(const AnyRef& a, const AnyRef& b) { return a.GetObject() == b.GetObject(); }
  /// Does not change when the object goes.
  size_t Hash() const { return std::hash<const void*>{}(cell); }

 private:
  const detail::Cell* cell = nullptr;
  uint32_t generation = 0;
};

/// A weak handle: it tests false once its object is gone, and throws if it is used then.
/// T is a class derived from Object, or an interface that such a class implements. A field needs T only declared.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : AnyRef(ToObject(object)) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : AnyRef(other) {}

  T* get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(GetObject());
    } else {
      return dynamic_cast<T*>(GetObject());
    }
  }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = get();
    if (!object) detail::ThrowEmptyRef(TypeName<T>());
    return *object;
  }

  /// The same object as another class or interface; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(GetObject());
  }
  template <class U>
  bool Is() const {
    return dynamic_cast<U*>(GetObject()) != nullptr;
  }

 private:
  static const Object* ToObject(T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return object;
    } else {
      return dynamic_cast<const Object*>(object);
    }
  }
};

namespace detail {
void LogEscapedError(const AnyRef& context, const std::exception& error);
}

/// Runs game code on the engine's behalf: an error is logged against `context` and goes no further.
template <class F>
void Guarded(AnyRef context, F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    detail::LogEscapedError(context, error);
  }
}

}  // namespace tt

template <class T>
struct std::hash<tt::Ref<T>> {
  size_t operator()(const tt::Ref<T>& ref) const { return ref.Hash(); }
};

#pragma once

// A class lists its fields once, and that list serves templates, save records, tables and the scene dump.
//
//   struct Row {                          class LampSaveData : public BasicSaveData {
//     FIELDS(id, name)                     public:
//     int id = 0;                           RECORD(LampSaveData, BasicSaveData, isOn)
//     std::string name;                     bool isOn = false;
//   };                                    };
//
//                                         // lamp.cpp
//                                         DEFINE_TYPE(LampSaveData)
//
// Components use COMPONENT (engine/scene/component.h). A field's stored name is its own, less a trailing underscore.
//
// The header only declares: the field and method lists are templates that DEFINE_TYPE instantiates, once, in the
// class's own source file, where it also registers the class. Were they ordinary inline functions, every file that
// includes the header would compile the codec of every field of every class it sees, which made a change to one file
// cost many seconds to rebuild. A class without its DEFINE_TYPE does not link.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/value.h"

/// Lists the fields of a plain struct. A template, so that only the files that read or write the struct compile it.
#define FIELDS(...)                                                        \
  template <class TtSelf = void>                                           \
  void ListFields(::tt::FieldList& tt_fields) {                            \
    ::tt::detail::AddFields<TtSelf>(tt_fields, #__VA_ARGS__, __VA_ARGS__); \
  }

/// Appends the named members to `list`, for a struct that writes its field list by hand.
#define ADD_FIELDS(list, ...) ::tt::detail::AddFields(list, #__VA_ARGS__, __VA_ARGS__)

/// Registers a class derived from Record under its name, with the fields that it adds to its base.
#define RECORD(Class, BaseClass, ...) TT_REFLECT(Class, BaseClass, __VA_ARGS__)

/// Lists the methods that a template may bind an event to and that a script may call. Goes after COMPONENT.
#define METHODS(...)                                                     \
  using TtMethodsOf = Self;                                              \
  template <class TtSelf>                                                \
  void TtListOwnMethods(::tt::MethodList& tt_methods) {                  \
    [[maybe_unused]] TtSelf* const tt_self = static_cast<TtSelf*>(this); \
    TT_EXPAND(TT_ADD_METHODS(__VA_ARGS__))                               \
  }

/// Registers the class that COMPONENT or RECORD declared, and compiles its field and method lists. Goes in the
/// class's own source file, in the class's namespace.
#define DEFINE_TYPE(Class)                                                            \
  const ::tt::TypeInfo& Class::StaticType() { return ::tt::detail::TypeOf<Class>(); } \
  [[maybe_unused]] static const ::tt::TypeInfo& TT_JOIN(tt_registered_, __COUNTER__) = Class::StaticType()

// The field list is a template so that its codecs are compiled where DEFINE_TYPE instantiates it, and nowhere else.
#define TT_REFLECT(Class, BaseClass, ...)                                              \
  using Self = Class;                                                                  \
  using Base = BaseClass;                                                              \
  static const ::tt::TypeInfo& StaticType();                                           \
  const ::tt::TypeInfo& Type() const override { return StaticType(); }                 \
  template <class TtSelf>                                                              \
  void TtListOwnFields([[maybe_unused]] ::tt::FieldList& tt_fields) {                  \
    __VA_OPT__(::tt::detail::AddFields<TtSelf>(tt_fields, #__VA_ARGS__, __VA_ARGS__);) \
  }

#define TT_JOIN(a, b) TT_JOIN_AGAIN(a, b)
#define TT_JOIN_AGAIN(a, b) a##b

// Each rescan by TT_EXPAND lets TT_ADD_METHODS take one more name, up to 20 or so.
#define TT_ADD_METHODS(name, ...)                                          \
  tt_methods.push_back(::tt::detail::Bind(#name, tt_self, &TtSelf::name)); \
  __VA_OPT__(TT_ADD_MORE_METHODS TT_PARENS(__VA_ARGS__))
#define TT_ADD_MORE_METHODS() TT_ADD_METHODS
#define TT_PARENS ()
#define TT_EXPAND(...) TT_EXPAND_4(TT_EXPAND_4(TT_EXPAND_4(TT_EXPAND_4(__VA_ARGS__))))
#define TT_EXPAND_4(...) TT_EXPAND_1(TT_EXPAND_1(TT_EXPAND_1(TT_EXPAND_1(__VA_ARGS__))))
#define TT_EXPAND_1(...) __VA_ARGS__

namespace tt {

class Reflected;
struct Field;
struct Method;
using FieldList = std::vector<Field>;
using MethodList = std::vector<Method>;

/// The key under which a polymorphic record stores its class name.
inline constexpr std::string_view kTypeKey = "$type";

/// A registered class.
struct TypeInfo {
  std::string_view name;
  const TypeInfo* base = nullptr;
  Reflected* (*create)() = nullptr;  ///< null for an abstract class
  unsigned traits = 0;               ///< whatever the family's root class wants to know of each member
  /// The fields and methods that the class adds to its base's; null where it adds none.
  void (*listOwnFields)(Reflected& object, FieldList& fields) = nullptr;
  void (*listOwnMethods)(Reflected& object, MethodList& methods) = nullptr;

  /// True for the class itself and for anything that it derives from.
  bool IsA(const TypeInfo& ancestor) const {
    const TypeInfo* type = this;
    while (type && type != &ancestor) type = type->base;
    return type != nullptr;
  }
  static const TypeInfo* Find(std::string_view name);
  static std::vector<const TypeInfo*> All();
};

/// What reading a value may need besides the value.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  /// Finds what a Ref field names.
  virtual AnyRef ResolveRef(const Value& path, std::string_view typeName);
  /// Subscribes the method that an Event field names.
  virtual void ResolveHandler(const Value& binding, const std::function<void(Object*, Action)>& subscribe);
  /// Told of each asset that a field loaded.
  virtual void Keep(std::shared_ptr<void> /*asset*/) {}

  /// Authored content is strict; saves are not, so that they outlive a dropped field.
  bool refuseUnknownFields = false;
};

/// How a type turns into a Value and back. Specialise it to store a new kind of field.
template <class T>
struct Codec;

struct FieldCodec {
  Value (*write)(const void* field);
  void (*read)(const Value& value, void* field, ReadContext& context);
};

/// One field of one object.
struct Field {
  std::string_view name;
  void* address;
  const FieldCodec* codec;

  Value Write() const { return codec->write(address); }
  void Read(const Value& value, ReadContext& context) const { codec->read(value, address, context); }
};

/// One method of one object. Its arguments come as a list; too few or too many is a DataError.
struct Method {
  std::string_view name;
  std::function<void(const Value::List&)> call;
};

/// An object that knows its class and fields by name.
class Reflected {
 public:
  virtual ~Reflected() = default;
  static const TypeInfo& StaticType();
  template <class T>
  static constexpr unsigned TraitsOf() {
    return 0;
  }
  virtual const TypeInfo& Type() const { return StaticType(); }
  /// Appends the fields of the object's class, its bases' first.
  void ListFields(FieldList& fields);
  void ListMethods(MethodList& methods);

  FieldList Fields() const;
  std::optional<Field> FindField(std::string_view name) const;
  std::optional<Method> FindMethod(std::string_view name);
};

/// The root of polymorphic data. Held in a shared_ptr or unique_ptr, a record is stored with its class name.
class Record : public Reflected {};

/// Copies each field that both have, by name.
void CopyFields(const Reflected& from, Reflected& to);

Value WriteFields(const FieldList& fields);
/// Fields that the map does not mention keep their values. `typeKey`, if present, is passed over.
void ReadFields(const Value& map, const FieldList& fields, ReadContext& context, std::string_view typeKey = kTypeKey);

template <class T>
Value ToValue(const T& data) {
  return Codec<T>::Write(data);
}
template <class T>
void FromValue(const Value& value, T& data, ReadContext& context) {
  Codec<T>::Read(value, data, context);
}
template <class T>
void FromValue(const Value& value, T& data) {
  ReadContext context;
  FromValue(value, data, context);
}
template <class T>
T FromValue(const Value& value) {
  T data{};
  FromValue(value, data);
  return data;
}

namespace detail {

const TypeInfo& Register(const TypeInfo& type);

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& type = []() -> const TypeInfo& {
    TypeInfo info{TypeName<T>(), &T::Base::StaticType(), nullptr, T::template TraitsOf<T>()};
    if constexpr (requires { new T(); }) info.create = []() -> Reflected* { return new T(); };
    info.listOwnFields = [](Reflected& object, FieldList& fields) {
      static_cast<T&>(object).template TtListOwnFields<T>(fields);
    };
    // A class without METHODS of its own sees its base's TtMethodsOf.
    if constexpr (requires { requires std::is_same_v<typename T::TtMethodsOf, T>; }) {
      info.listOwnMethods = [](Reflected& object, MethodList& methods) {
        static_cast<T&>(object).template TtListOwnMethods<T>(methods);
      };
    }
    return Register(info);
  }();
  return type;
}

template <class T>
inline constexpr FieldCodec kCodec{
    [](const void* field) { return ToValue(*static_cast<const T*>(field)); },
    [](const Value& value, void* field, ReadContext& context) { FromValue(value, *static_cast<T*>(field), context); }};

/// Appends `added`, naming them from the comma-separated `names`.
void AppendNamed(FieldList& fields, std::string_view names, std::initializer_list<Field> added);

/// `Owner` only puts off compiling the call until the owner's DEFINE_TYPE.
template <class Owner = void, class... T>
void AddFields(FieldList& fields, std::string_view names, T&... members) {
  AppendNamed(fields, names, {Field{{}, std::addressof(members), &kCodec<T>}...});
}

void RequireArgumentCount(std::string_view method, size_t wanted, size_t given);

template <class O, class C, class R, class... A>
Method Bind(std::string_view name, O* object, R (C::*method)(A...)) {
  return {name, [=](const Value::List& args) {
            RequireArgumentCount(name, sizeof...(A), args.size());
            [&]<size_t... I>(std::index_sequence<I...>) {
              (object->*method)(FromValue<std::remove_cvref_t<A>>(args[I])...);
            }(std::index_sequence_for<A...>{});
          }};
}

Value WriteEnum(const EnumInfo& info, int number);
int ReadEnum(const EnumInfo& info, const Value& value);
Value WriteRecord(const Reflected* record);
/// Null for a null value. The class is the one named in the value, which must derive from `expected`.
std::unique_ptr<Reflected> ReadRecord(const Value& value, const TypeInfo& expected, ReadContext& context);
std::string KeyText(const Value& key);
Value KeyValue(const std::string& text, int line);

}  // namespace detail

#define TT_DECLARE_CODEC(T)                                              \
  template <>                                                            \
  struct Codec<T> {                                                      \
    static Value Write(const T& data);                                   \
    static void Read(const Value& value, T& data, ReadContext& context); \
  }

TT_DECLARE_CODEC(bool);
TT_DECLARE_CODEC(float);
TT_DECLARE_CODEC(double);
TT_DECLARE_CODEC(std::string);
TT_DECLARE_CODEC(Value);
// Vectors are written {x, y, z}. They are also read from [x, y] (the rest stays) and from one number for all.
TT_DECLARE_CODEC(Vec2);
TT_DECLARE_CODEC(Vec3);
TT_DECLARE_CODEC(Vec4);
// Written {a, r, g, b}; also read from "#RRGGBB[AA]" and [r, g, b, a].
TT_DECLARE_CODEC(Color);
TT_DECLARE_CODEC(Rect);

template <std::integral T>
struct Codec<T> {
  static Value Write(T data) { return data; }
  static void Read(const Value& value, T& data, ReadContext&) {
    if (!std::in_range<T>(value.AsInt())) value.Fail("the number is out of range");
    data = static_cast<T>(value.AsInt());
  }
};

/// Written by name; read by name or number.
template <NamedEnum E>
struct Codec<E> {
  static Value Write(E data) { return detail::WriteEnum(DescribeEnum(data), static_cast<int>(data)); }
  static void Read(const Value& value, E& data, ReadContext&) {
    data = static_cast<E>(detail::ReadEnum(DescribeEnum(E{}), value));
  }
};

template <class T>
  requires requires(T& data, FieldList& fields) { data.ListFields(fields); }
struct Codec<T> {
  static Value Write(const T& data) { return WriteFields(FieldsOf(const_cast<T&>(data))); }
  static void Read(const Value& value, T& data, ReadContext& context) { ReadFields(value, FieldsOf(data), context); }
  static FieldList FieldsOf(T& data) {
    FieldList fields;
    data.ListFields(fields);
    return fields;
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static Value Write(const std::optional<T>& data) { return data ? ToValue(*data) : Value(); }
  static void Read(const Value& value, std::optional<T>& data, ReadContext& context) {
    data.reset();
    if (!value.IsNull()) FromValue(value, data.emplace(), context);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static Value Write(const std::vector<T>& data) {
    Value list{Value::List()};
    for (const T& item : data) list.Append(ToValue(item));
    return list;
  }
  static void Read(const Value& value, std::vector<T>& data, ReadContext& context) {
    data.clear();
    for (const Value& stored : value.AsList()) {
      T item{};
      FromValue(stored, item, context);
      data.push_back(std::move(item));
    }
  }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static Value Write(const std::array<T, N>& data) { return ToValue(std::vector<T>(data.begin(), data.end())); }
  static void Read(const Value& value, std::array<T, N>& data, ReadContext& context) {
    if (value.AsList().size() != N) value.Fail("expected " + std::to_string(N) + " items");
    for (size_t i = 0; i < N; ++i) FromValue(value.AsList()[i], data[i], context);
  }
};

/// Any map whose keys are texts, whole numbers or enumerations.
template <class M>
  requires requires { typename M::mapped_type; }
struct Codec<M> {
  static Value Write(const M& data) {
    Value::Map map;
    for (const auto& [key, item] : data) map.emplace_back(detail::KeyText(ToValue(key)), ToValue(item));
    return map;
  }
  static void Read(const Value& value, M& data, ReadContext& context) {
    using Key = typename M::key_type;
    data.clear();
    for (const auto& [text, stored] : value.AsMap()) {
      const Value key = std::same_as<Key, std::string> ? Value(text) : detail::KeyValue(text, stored.line);
      FromValue(stored, data[FromValue<Key>(key)], context);
    }
  }
};

/// A shared_ptr or unique_ptr to a record.
template <class P>
  requires std::derived_from<typename P::element_type, Record>
struct Codec<P> {
  using T = typename P::element_type;
  static Value Write(const P& data) { return detail::WriteRecord(data.get()); }
  static void Read(const Value& value, P& data, ReadContext& context) {
    data.reset(static_cast<T*>(detail::ReadRecord(value, T::StaticType(), context).release()));
  }
};

/// Read from a node's path (see engine/scene/template.h); written, for the dump only, as a description.
template <class T>
struct Codec<Ref<T>> {
  static Value Write(const Ref<T>& data) { return data ? Value(data.GetObject()->Describe()) : Value(); }
  static void Read(const Value& value, Ref<T>& data, ReadContext& context) {
    static_cast<AnyRef&>(data) = value.IsNull() ? AnyRef() : context.ResolveRef(value, TypeName<T>());
  }
};

/// Read from one binding or a list of them (see engine/scene/template.h).
template <class... A>
struct Codec<Event<A...>> {
  static Value Write(const Event<A...>& data) { return static_cast<bool>(data); }
  static void Read(const Value& value, Event<A...>& data, ReadContext& context) {
    context.ResolveHandler(value, [&](Object* owner, Action action) { data.Add(owner, std::move(action)); });
  }
};

}  // namespace tt

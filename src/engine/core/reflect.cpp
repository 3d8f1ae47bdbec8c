/*
 * Stores and restores objects by field name. Classes enter one registry during static
 * initialisation, and an object's virtual Type() leads up the chain of bases, whose listers append
 * Fields, each an address with a codec. WriteFields turns such a list into a map; ReadFields walks
 * a map and hands each entry to the last field of that name. Records also store their class name,
 * which ReadRecord looks up in the registry to create the right class. The codecs at the end
 * convert the basic types.
 */
#include "engine/core/reflect.h"

#include <cstdlib>
#include <map>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace tt {
namespace {

// Built on first use, because the DEFINE_TYPE statics of other source files may run before this
// file's own. A std::map never moves its entries, so pointers to a TypeInfo stay valid as more
// classes register.
std::map<std::string_view, TypeInfo>& registry() {
  static auto& types = *new std::map<std::string_view, TypeInfo>;
  return types;
}

/// A derived class's field hides its base's field of the same name, as it does in the language.
template <class List>
const typename List::value_type* FindLast(const List& list, std::string_view name) {
  const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& each) { return each.name == name; });
  return found == list.rend() ? nullptr : &*found;
}

/// `keys` has one letter for each of `numbers`.
Value WriteNumbers(std::string_view keys, const float* numbers) {
  Value::Map map;
  for (size_t i = 0; i < keys.size(); ++i) map.emplace_back(keys.substr(i, 1), numbers[i]);
  return map;
}

// One number fills all the components. A list fills from the front and a map only the keys it has,
// so [3, 4] read into x, y and z leaves z as it was.
void ReadNumbers(const Value& value, std::string_view keys, float* numbers) {
  if (value.IsNumber()) {
    std::fill_n(numbers, keys.size(), value.AsFloat());
  } else if (value.IsList()) {
    const Value::List& list = value.AsList();
    if (list.size() < 2 || list.size() > keys.size()) value.Fail(fmt::format("expected 2 to {} numbers", keys.size()));
    for (const Value& number : list) *numbers++ = number.AsFloat();
  } else {
    for (size_t i = 0; i < keys.size(); ++i) {
      if (const Value* number = value.Find(keys.substr(i, 1))) numbers[i] = number->AsFloat();
    }
  }
}

}  // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = registry().find(name);
  return found == registry().end() ? nullptr : &found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
  std::vector<const TypeInfo*> types;
  for (const auto& [name, type] : registry()) types.push_back(&type);
  return types;
}

// Returns the stored copy, not the argument: IsA compares addresses, so the rest of the program
// must share this one. Names carry no namespace, so classes of the same name in two namespaces
// clash here.
const TypeInfo& detail::Register(const TypeInfo& type) {
  const auto [entry, isNew] = registry().emplace(type.name, type);
  if (!isNew) {
    Log::Error("two classes are registered as {}", type.name);
    std::abort();
  }
  return entry->second;
}

// The Ref codec handles null itself, so a plain context can still read an empty Ref.
AnyRef ReadContext::ResolveRef(const Value& path, std::string_view) {
  path.Fail("only a template can refer to an object");
}

void ReadContext::ResolveHandler(const Value& binding, const std::function<void(Object*, Action)>&) {
  binding.Fail("only a template can bind an event");
}

// The root has no base, which ends the walks up the chain. It is not registered, so Find and All
// do not show it.
const TypeInfo& Reflected::StaticType() {
  static const TypeInfo root{"Reflected"};
  return root;
}

namespace {

/// Calls `list` for `type`'s own members after its bases', so that a derived class's field comes last and wins.
template <class List>
void ListOwnMembers(const TypeInfo* type, Reflected& object, List& members,
                    void (*TypeInfo::*list)(Reflected&, List&)) {
  if (!type) return;
  ListOwnMembers(type->base, object, members, list);
  if (type->*list) (type->*list)(object, members);
}

}  // namespace

// Type() is virtual, so the walk starts at the object's most derived class even when called
// through a base.
void Reflected::ListFields(FieldList& fields) { ListOwnMembers(&Type(), *this, fields, &TypeInfo::listOwnFields); }

void Reflected::ListMethods(MethodList& methods) { ListOwnMembers(&Type(), *this, methods, &TypeInfo::listOwnMethods); }

// The fields hold addresses inside this object, so the list must not outlive it. The cast is
// needed because the listers take a mutable object.
FieldList Reflected::Fields() const {
  constexpr size_t kUsualCount = 24;
  FieldList fields;
  fields.reserve(kUsualCount);
  const_cast<Reflected*>(this)->ListFields(fields);
  return fields;
}

std::optional<Field> Reflected::FindField(std::string_view name) const {
  const FieldList fields = Fields();
  const Field* found = FindLast(fields, name);
  return found ? std::optional(*found) : std::nullopt;
}

std::optional<Method> Reflected::FindMethod(std::string_view name) {
  MethodList methods;
  ListMethods(methods);
  const Method* found = FindLast(methods, name);
  return found ? std::optional(*found) : std::nullopt;
}

// Each field type has one codec object, so equal codec addresses mean equal types; an int is not
// copied to a float of the same name. Values pass through a plain ReadContext, which resolves
// nothing, so a Ref that is set, or an Event, makes the copy fail if both objects have it.
void CopyFields(const Reflected& from, Reflected& to) {
  const FieldList sources = from.Fields();
  ReadContext context;
  for (const Field& target : to.Fields()) {
    const Field* source = FindLast(sources, target.name);
    if (source && source->codec == target.codec) target.Read(source->Write(), context);
  }
}

Value WriteFields(const FieldList& fields) {
  Value::Map map;
  // The extra place is for the class name that WriteRecord puts in front.
  map.reserve(fields.size() + 1);
  for (const Field& field : fields) map.emplace_back(field.name, field.Write());
  return map;
}

// Fields read before an error keep their new values.
void ReadFields(const Value& map, const FieldList& fields, ReadContext& context, std::string_view typeKey) {
  for (const auto& [name, value] : map.AsMap()) {
    if (name == typeKey) continue;
    const Field* field = FindLast(fields, name);
    if (!field && !context.refuseUnknownFields) continue;
    try {
      // Thrown inside the try so that it gains the field's name and line like other errors.
      if (!field) throw DataError("there is no such field");
      field->Read(value, context);
    } catch (const DataError& error) {
      // The innermost known line wins, 0 meaning unknown. Each level of nesting adds its name in
      // front, so an error in x inside pos reads "pos: x: ...".
      const int line = error.line ? error.line : (value.line ? value.line : map.line);
      throw DataError(fmt::format("{}: {}", name, error.what()), line);
    }
  }
}

// `names` is the macro's argument text, in the same order as `added`: "id, name_" gives the names
// id and name. The names are views into that text, so it must outlive the fields; the macros pass
// string literals.
void detail::AppendNamed(FieldList& fields, std::string_view names, std::initializer_list<Field> added) {
  for (Field field : added) {
    field.name = Trimmed(TakeUntil(names, ','));
    if (field.name.ends_with('_')) field.name.remove_suffix(1);
    fields.push_back(field);
  }
}

// Bind calls this before it indexes the arguments, which would otherwise read past the end of a
// short list.
void detail::RequireArgumentCount(std::string_view method, size_t wanted, size_t given) {
  if (wanted != given) throw DataError(fmt::format("{} takes {} arguments, not {}", method, wanted, given));
}

// A number without a name is written as it is, and ReadEnum takes it back unchanged.
Value detail::WriteEnum(const EnumInfo& info, int number) {
  const std::string_view name = info.NameOf(number);
  return name.empty() ? Value(number) : Value(name);
}

int detail::ReadEnum(const EnumInfo& info, const Value& value) {
  if (value.IsNumber()) return FromValue<int>(value);
  const std::optional<int> number = info.NumberOf(value.AsString());
  if (!number) value.Fail(fmt::format("{} has no member \"{}\"", info.Name(), value.AsString()));
  return *number;
}

Value detail::WriteRecord(const Reflected* record) {
  if (!record) return {};
  Value value = WriteFields(record->Fields());
  value.AsMap().emplace(value.AsMap().begin(), kTypeKey, record->Type().name);
  return value;
}

// Without a stored class name the record is of the expected class. An abstract class has no
// `create` and is refused. The pointer codec casts the result statically, which is valid only
// because IsA has passed.
std::unique_ptr<Reflected> detail::ReadRecord(const Value& value, const TypeInfo& expected, ReadContext& context) {
  if (value.IsNull()) return nullptr;
  const Value* name = value.Find(kTypeKey);
  const TypeInfo* type = name ? TypeInfo::Find(name->AsString()) : &expected;
  if (!type || !type->create || !type->IsA(expected)) {
    value.Fail(fmt::format("{} is not a known kind of {}", ToJson(value[kTypeKey]), expected.name));
  }
  std::unique_ptr<Reflected> record(type->create());
  ReadFields(value, record->Fields(), context);
  return record;
}

std::string detail::KeyText(const Value& key) { return key.IsString() ? key.AsString() : ToJson(key); }

// Turns a map key back into what its codec expects: "12" becomes a number, "Red" stays text. Maps
// with string keys bypass this, so their "12" remains text. The line lets a bad key be reported
// where its entry stands.
Value detail::KeyValue(const std::string& text, int line) {
  const std::optional<int64_t> number = ParseNumber<int64_t>(text);
  Value key = number ? Value(*number) : Value(text);
  key.line = line;
  return key;
}

Value Codec<bool>::Write(const bool& data) { return data; }
Value Codec<float>::Write(const float& data) { return data; }
Value Codec<double>::Write(const double& data) { return data; }
Value Codec<std::string>::Write(const std::string& data) { return data; }
Value Codec<Value>::Write(const Value& data) { return data; }
// Passing the address of x relies on glm keeping the components side by side as floats.
Value Codec<Vec2>::Write(const Vec2& data) { return WriteNumbers("xy", &data.x); }
Value Codec<Vec3>::Write(const Vec3& data) { return WriteNumbers("xyz", &data.x); }
Value Codec<Vec4>::Write(const Vec4& data) { return WriteNumbers("xyzw", &data.x); }

Value Codec<Color>::Write(const Color& data) {
  // The order must match the letters "argb" below.
  const float channels[] = {data.a, data.r, data.g, data.b};
  return WriteNumbers("argb", channels);
}

// Stores the size, not the far corner: from (1, 2) to (4, 6) becomes [1, 2, 3, 4], and Read adds
// the size back.
Value Codec<Rect>::Write(const Rect& data) { return Value::List{data.min.x, data.min.y, data.Width(), data.Height()}; }

void Codec<bool>::Read(const Value& value, bool& data, ReadContext&) { data = value.AsBool(); }
void Codec<float>::Read(const Value& value, float& data, ReadContext&) { data = value.AsFloat(); }
void Codec<double>::Read(const Value& value, double& data, ReadContext&) { data = value.AsDouble(); }
void Codec<Value>::Read(const Value& value, Value& data, ReadContext&) { data = value; }
void Codec<Vec2>::Read(const Value& value, Vec2& data, ReadContext&) { ReadNumbers(value, "xy", &data.x); }
void Codec<Vec3>::Read(const Value& value, Vec3& data, ReadContext&) { ReadNumbers(value, "xyz", &data.x); }
void Codec<Vec4>::Read(const Value& value, Vec4& data, ReadContext&) { ReadNumbers(value, "xyzw", &data.x); }

void Codec<std::string>::Read(const Value& value, std::string& data, ReadContext& context) {
  // An author who names an animation 1 should not have to quote it.
  if (value.IsInt() && context.refuseUnknownFields) {
    data = ToJson(value);
  } else {
    // Null reads as an empty text.
    data = value.IsNull() ? "" : value.AsString();
  }
}

void Codec<Color>::Read(const Value& value, Color& data, ReadContext&) {
  if (value.IsString()) {
    const std::optional<Color> color = Color::FromHex(value.AsString());
    if (!color) value.Fail(fmt::format("\"{}\" is not a colour", value.AsString()));
    data = *color;
    return;
  }
  // Starting from the present colour lets [r, g, b], or a map without "a", keep the alpha. A hex
  // text without alpha digits sets it to 1 instead.
  float channels[] = {data.r, data.g, data.b, data.a};
  ReadNumbers(value, "rgba", channels);
  data = {channels[0], channels[1], channels[2], channels[3]};
}

void Codec<Rect>::Read(const Value& value, Rect& data, ReadContext&) {
  // The array codec insists on exactly four numbers.
  const auto [x, y, width, height] = FromValue<std::array<float, 4>>(value);
  data = {{x, y}, {x + width, y + height}};
}

}  // namespace tt

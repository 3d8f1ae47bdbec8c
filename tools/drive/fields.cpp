/*
 * Resolves the dotted paths by which a script names fields and methods of a node's components, and
 * dumps a node's tree as one value. Candidates narrows down the components, the first of them that
 * knows the name wins, and PartOf then goes into the field's value one part at a time.
 */
#include "drive/fields.h"

#include "engine/core/text.h"

namespace tt {
namespace {

// The components that a leading "Class." allows, which is then taken off the path.
std::vector<Component*> Candidates(Node& node, std::string_view& path) {
  // Tried on a copy, so a path whose first part is no class on this node keeps that part as its
  // field name.
  std::string_view rest = path;
  const TypeInfo* type = TypeInfo::Find(TakeUntil(rest, '.'));
  // A class name with nothing after it is taken as a field or method name.
  if (type && !rest.empty() && node.Get(*type)) {
    path = rest;
    return {node.Get(*type).get()};
  }
  std::vector<Component*> all;
  for (const auto& component : node.Components()) all.push_back(component.get());
  return all;
}

std::string ClassesOf(const Node& node) {
  std::string names;
  for (const auto& component : node.Components())
    names += fmt::format("{}{}", names.empty() ? "" : ", ", component->Type().name);
  return names;
}

// A map's own `count` key goes before its size. List indices start at 0, so a list of 3 takes 0 to
// 2, and anything else throws.
Value PartOf(const Value& whole, std::string_view part) {
  if (whole.IsMap() && whole.Find(part)) return whole[part];
  if (whole.IsMap() && part == "count") return whole.AsMap().size();
  if (whole.IsList() && part == "count") return whole.AsList().size();
  const std::optional<size_t> index = ParseNumber<size_t>(part);
  if (whole.IsList() && index && *index < whole.AsList().size()) return whole.AsList()[*index];
  throw Error("{} has no '{}'", ToJson(whole), part);
}

}  // namespace

Field FindField(Node& node, std::string_view& path) {
  const std::vector<Component*> components = Candidates(node, path);
  const std::string_view name = TakeUntil(path, '.');
  for (const Component* component : components) {
    if (const std::optional<Field> field = component->FindField(name)) return *field;
  }
  throw Error("{} ({}) has no field '{}'", node.Path(), ClassesOf(node), name);
}

Value ReadField(Node& node, std::string_view path) {
  // FindField takes its part off the path: for `pos.x` it finds `pos` and leaves `x` for PartOf.
  Value value = FindField(node, path).Write();
  while (!path.empty()) value = PartOf(value, TakeUntil(path, '.'));
  return value;
}

Method FindMethod(Node& node, std::string_view name) {
  // Candidates cuts a leading class off this function's own copy of the name, so the message below
  // shows the method alone.
  for (Component* component : Candidates(node, name)) {
    if (std::optional<Method> method = component->FindMethod(name)) return *method;
  }
  throw Error("{} ({}) lists no method '{}'", node.Path(), ClassesOf(node), name);
}

Value Dump(Node& node) {
  Value dump{Value::Map{{"name", node.Name()}, {"pos", ToValue(node.Position())}}};
  // Activity, angles and scale are written only where they differ from active, 0 and 1, so a
  // missing key means the default. Angles and scale are local, unlike `pos`.
  if (!node.ActiveSelf()) dump.Set("active", false);
  if (node.LocalAngles() != Vec3(0)) dump.Set("angles", ToValue(node.LocalAngles()));
  if (node.LocalScale() != Vec3(1)) dump.Set("scale", ToValue(node.LocalScale()));
  for (const auto& component : node.Components()) dump.Set(component->Type().name, WriteFields(component->Fields()));
  Value::List children;
  for (Node* child : node.Children()) children.push_back(Dump(*child));
  if (!children.empty()) dump.Set("children", std::move(children));
  return dump;
}

}  // namespace tt

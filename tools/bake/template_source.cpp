/*
 * Loads templates from YAML and expands a chosen one into a tree of drafts with its parameters
 * filled in and its bases merged. The constructor reads the files and AddFile indexes their
 * templates by path and by bare name, which Find then resolves. Expander works recursively: Expand
 * gathers parameters, Apply lays a body over its bases and goes on to its children, and Inherit
 * calls Expand again for each base. Values carry their source position along, since later name
 * lookups start from it.
 */
#include "bake/template_source.h"

#include <algorithm>

#include "bake/yaml.h"
#include "engine/scene/component.h"

namespace tt {
namespace {

using Parameters = std::map<std::string, Value>;

bool IsRemoval(const Value& value) { return value.IsString() && value.AsString() == "remove"; }

// The cast matters, as isalnum is undefined for most negative values. An underscore ends a name,
// so $i_x reads the parameter i.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)); }

const Value& Parameter(const Parameters& parameters, const std::string& name, const Value& user) {
  const auto found = parameters.find(name);
  if (found == parameters.end()) user.Fail(fmt::format("the parameter ${} has no value", name));
  return found->second;
}

std::string SubstituteText(const std::string& text, const Parameters& parameters, const Value& user) {
  if (text == kTypeKey) return text;
  std::string result;
  for (size_t i = 0; i < text.size();) {
    // In 'Lamp${n}b' with n = 2, i is 4, the name runs from 6 to 7 and reading goes on at 8, which
    // gives 'Lamp2b'. A character that starts no name, a lone $ included, is copied.
    const bool braced = text.compare(i, 2, "${") == 0;
    const size_t start = i + (braced ? 2 : 1);
    size_t end = start;
    while (text[i] == '$' && end < text.size() && IsNameCharacter(text[end])) ++end;
    if (end == start) {
      result += text[i++];
      continue;
    }
    result += ScalarText(Parameter(parameters, text.substr(start, end - start), user));
    i = end + braced;
  }
  return result;
}

Value Substitute(const Value& value, const Parameters& parameters) {
  if (value.IsString()) {
    const std::string& text = value.AsString();
    // A parameter that stands alone keeps its kind, and its file, from which any name in it is looked up.
    if (text.starts_with('$') && parameters.contains(text.substr(1))) return parameters.at(text.substr(1));
    if (text.find('$') == std::string::npos) return value;
    // Text with a parameter inside it is parsed again, so that '-$n' with n = 2 can come out as a
    // number.
    return At(value, ParseScalar(SubstituteText(text, parameters, value)));
  }
  Value result = At(value, value.IsMap() ? Value(Value::Map()) : value.IsList() ? Value(Value::List()) : value);
  if (value.IsList()) {
    for (const Value& item : value.AsList()) result.Append(Substitute(item, parameters));
  } else if (value.IsMap()) {
    for (const auto& [key, item] : value.AsMap()) {
      result.Set(SubstituteText(key, parameters, item), Substitute(item, parameters));
    }
  }
  return result;
}

// A class takes the place, and the fields, of an inherited class that it derives from.
void SetKey(Draft& draft, const std::string& key, const Value& value, const Value& ownKeys) {
  if (IsRemoval(value)) {
    if (!draft.keys.Erase(key)) value.Fail(fmt::format("there is no '{}' to remove", key));
    return;
  }
  // With a base class inherited and a derived one written, the inherited entry is renamed where it
  // stands, and the new fields are then merged into it below. If this body also writes the base
  // class, both stay and nothing is renamed.
  const TypeInfo* type = TypeInfo::Find(key);
  if (type && !draft.keys.Find(key)) {
    for (auto& [inherited, fields] : draft.keys.AsMap()) {
      const TypeInfo* base = TypeInfo::Find(inherited);
      if (!base || !type->IsA(*base) || ownKeys.Find(inherited)) continue;
      inherited = key;
      break;
    }
  }
  if (Value* existing = draft.keys.Find(key); !existing) {
    draft.keys.Set(key, value);
  } else if (!value.IsNull()) {
    MergeInto(*existing, value);
  }
}

void Overlay(Draft& under, Draft over) {
  for (const auto& [key, value] : over.keys.AsMap()) SetKey(under, key, value, over.keys);
  for (Draft& child : over.children) {
    const auto namesake = std::ranges::find(under.children, child.name, &Draft::name);
    namesake == under.children.end() ? under.children.push_back(std::move(child))
                                     : Overlay(*namesake, std::move(child));
  }
}

class Expander {
 public:
  explicit Expander(const TemplateSources& sources) : sources(sources) {}

  Draft Expand(const TemplateSource& source, Parameters given) {
    // underWay is the chain of templates now being expanded, so one that is reached again through
    // an extend is caught before it recurses forever.
    if (std::ranges::count(underWay, &source)) source.body.Fail(fmt::format("'{}' contains itself", source.name));
    underWay.push_back(&source);
    if (!source.IsAbstract()) given["name"] = At(source.body, source.name);
    Parameters parameters = given;
    // Defaults apply where nothing was given, and one may use those met before it.
    for (const auto& [key, value] : source.body.AsMap()) {
      if (key.starts_with('$') && !given.contains(key.substr(1)))
        parameters[key.substr(1)] = Substitute(value, parameters);
    }
    Draft draft{.name = source.name};
    Apply(draft, source.body, parameters, parameters);
    draft.isTemplateRoot = true;
    underWay.pop_back();
    return draft;
  }

 private:
  void Apply(Draft& draft, const Value& body, const Parameters& parameters, const Parameters& forBase) {
    // Has to come first, because Inherit replaces the draft's keys and children, and the body goes
    // on top of them.
    if (const Value* base = body.Find("extend")) Inherit(draft, Substitute(*base, parameters), forBase);
    draft.keys.line = body.line;
    for (const auto& [written, value] : body.AsMap()) {
      if (written.starts_with('$') || written == "extend" || written == "repeat" || written == "step") continue;
      if (written.starts_with('/')) {
        ApplyChildren(draft, written.substr(1), value, parameters);
      } else {
        SetKey(draft, SubstituteText(written, parameters, value), Substitute(value, parameters), body);
      }
    }
  }

  void Inherit(Draft& draft, const Value& baseName, const Parameters& parameters) {
    Draft base;
    for (const Value& name : baseName.IsList() ? baseName.AsList() : Value::List{baseName}) {
      Overlay(base, Expand(sources.Find(name), parameters));
    }
    // These belong to one template alone. AddChild rejects them on a child, which would otherwise
    // fail whenever it extended a template that has an id.
    for (const char* key : {"id", "place", "things"}) base.keys.Erase(key);
    if (Value* row = base.keys.Find("row")) row->Erase("name");
    draft.keys = std::move(base.keys);
    draft.children = std::move(base.children);
    // Marks where name lookup passes from this template's drawings to those around it.
    draft.isTemplateRoot = true;
  }

  void ApplyChildren(Draft& parent, const std::string& path, const Value& body, const Parameters& outer) {
    if (!body.IsMap() || !body.Find("repeat")) {
      ApplyChild(parent, SubstituteText(path, outer, body), body, outer);
      return;
    }
    const Value repeat = Substitute(body["repeat"], outer);
    const int64_t count = repeat.IsList() ? std::ssize(repeat.AsList()) : repeat.AsInt();
    // With repeat: 3, 'Lamp$n' makes Lamp1 to Lamp3. $it is the item of a list, or the same as $i
    // for a count.
    for (int i = 0; i < count; ++i) {
      Parameters parameters = outer;
      parameters["i"] = At(body, i);
      parameters["n"] = At(body, i + 1);
      parameters["it"] = repeat.IsList() ? repeat.AsList()[i] : At(body, i);
      const std::string name = SubstituteText(path, parameters, body);
      if (name == path) body.Fail("a repeated child needs $i, $n or $it in its name");
      Draft* child = ApplyChild(parent, name, body, parameters);
      if (const Value* step = body.Find("step")) {
        // A step of [2, 0] shifts the children by 0, 2, 4 and so on, in place of any shift of
        // their own.
        child->keys.Set("shift", At(*step, ToValue(FromValue<Vec2>(Substitute(*step, outer)) * static_cast<float>(i))));
      }
    }
  }

  Draft* ApplyChild(Draft& parent, const std::string& path, const Value& body, Parameters parameters) {
    const size_t slash = path.find('/');
    const std::string name = path.substr(0, slash);
    auto child = std::ranges::find(parent.children, name, &Draft::name);
    if (IsRemoval(body) && child == parent.children.end()) body.Fail(fmt::format("there is no '{}' to remove", name));
    if (child == parent.children.end()) {
      child = parent.children.insert(child, {.name = name, .keys = At(body, Value::Map()), .namedAt = body.line});
    }
    if (slash != std::string::npos) return ApplyChild(*child, path.substr(slash + 1), body, std::move(parameters));
    if (IsRemoval(body)) {
      parent.children.erase(child);
      return nullptr;
    }
    // Bases of a child see these alone, not the outer parameters; '$size: $size' passes one on,
    // because the right side is worked out first. In the body itself $name still means the outer
    // name unless it is set here.
    Parameters own = {{"name", At(body, name)}};
    for (const auto& [key, value] : body.AsMap()) {
      if (key.starts_with('$')) own[key.substr(1)] = parameters[key.substr(1)] = Substitute(value, parameters);
    }
    Apply(*child, body, parameters, own);
    return &*child;
  }

  const TemplateSources& sources;
  std::vector<const TemplateSource*> underWay;
};

}  // namespace

const TypeInfo* ClassOfKey(std::string_view key) {
  const TypeInfo* type = TypeInfo::Find(key.substr(0, key.find(' ')));
  return type && type->IsA(Component::StaticType()) ? type : nullptr;
}

bool IsA(const TypeInfo* type, std::string_view ancestor) {
  while (type && type->name != ancestor) type = type->base;
  return type != nullptr;
}

bool IsA(const Value& component, std::string_view ancestor) {
  return IsA(TypeInfo::Find(component[kTypeKey].AsString()), ancestor);
}

TemplateSources::TemplateSources(Bake& bake) {
  const std::vector<std::string> files = bake.PlainSources(".yaml");
  std::vector<Value> documents(files.size());
  // Each call fills its own slot, so the order in which files finish does not matter; the maps are
  // filled afterwards, one file at a time.
  isComplete = bake.ForEachIndex(files.size(), [&](size_t i) { documents[i] = LoadYaml(bake, files[i]); });
  for (size_t i = 0; i < files.size(); ++i) {
    // The right side of &= still runs after a failure, so one bad file does not keep the rest from
    // being added.
    isComplete &= bake.Try({files[i]}, [&] { AddFile(files[i], std::move(documents[i])); });
  }
}

void TemplateSources::AddFile(const std::string& file, Value document) {
  for (auto& [name, body] : document.AsMap()) {
    if (name == "each") continue;
    if (name == "tables" || name == "initData") {
      (name == "tables" ? tables : initData).push_back(std::move(body));
      continue;
    }
    const std::string path = NearestFirst(file, name)[0];
    TemplateSource source{path.substr(path.rfind('/') + 1), path, At(body, Value::Map())};
    // What each: holds goes in first and the template's own body is merged into it; abstract
    // templates go without.
    if (!source.IsAbstract() && document.Find("each")) source.body = At(body, document["each"]);
    MergeInto(source.body, At(body, body.AsMap()));
    const auto [entry, isNew] = byPath.try_emplace(path, std::move(source));
    if (!isNew) body.Fail(fmt::format("{} also has a template '{}'", Where(entry->second.body).file, name));
    // Keeps the address of the entry in byPath, which therefore must not move as more are added.
    byName.emplace(entry->second.name, &entry->second);
  }
}

const TemplateSource& TemplateSources::Find(const Value& name) const {
  std::string text = ScalarText(name);
  if (text.ends_with(".prefab")) text.resize(text.rfind('.'));
  // A template near the asking file wins; a bare name found nowhere near is accepted if just one
  // template in the whole set bears it.
  for (const std::string& path : NearestFirst(Where(name).file, text)) {
    if (const auto found = byPath.find(path); found != byPath.end()) return found->second;
  }
  std::vector<std::string> paths;
  for (auto [entry, end] = byName.equal_range(text); entry != end; ++entry) paths.push_back(entry->second->path);
  if (paths.empty()) name.Fail(fmt::format("there is no template '{}'", text));
  if (paths.size() > 1) name.Fail(fmt::format("'{}' could be {}; give the path", text, fmt::join(paths, " or ")));
  return byPath.at(paths[0]);
}

Draft TemplateSources::Expand(const TemplateSource& source) const { return Expander(*this).Expand(source, {}); }

}  // namespace tt

/*
 * Reads the `things:` lists of baked templates and the shared `initData:` sections into trees of
 * `Thing`. `ReadThings` and `ReadThing` call each other for nested lists, each time with the
 * thing's own template as the new holder, and `FindNode` settles which of the holder's nodes a
 * written parent means. All templates must be baked before this runs, because ids and node trees
 * are looked up in the shared `BakedTemplates`.
 */
#include "bake/things.h"

#include <algorithm>

#include "bake/templates.h"
#include "bake/yaml.h"

namespace tt {
namespace {

bool IsVessel(const Value& node) {
  return std::ranges::any_of(node["components"].AsList(), [](const Value& each) { return IsA(each, "Vessel"); });
}

// The root is listed under "", its child as "Body" and a grandchild as "Body/Seat". The pointers
// lead into the description, which must outlive the map.
void ListNodes(const Value& node, const std::string& path, std::map<std::string, const Value*>& nodes) {
  nodes[path] = &node;
  for (const Value& child : node["children"].AsList()) {
    ListNodes(child, (path.empty() ? "" : path + "/") + child["name"].AsString(), nodes);
  }
}

// The whole path of the holder's one node whose path is, or ends with, the one written.
std::string FindNode(const BakedTemplate* holder, const Value& written, bool mustBeVessel) {
  if (!holder) return ScalarText(written);  // A path in the game's scene; the first-visit step looks it up.
  std::map<std::string, const Value*> nodes;
  ListNodes(holder->description, "", nodes);
  const std::string wanted = ScalarText(written) == "." ? "" : ScalarText(written);
  std::vector<std::string> paths;
  for (const auto& [path, node] : nodes) {
    // A whole path wins over endings: with "Seat" and "Left/Seat", 'Seat' means the first alone.
    // With only "Left/Seat" and "Right/Seat" it fits both and is refused below. The slash keeps
    // "BackSeat" from matching.
    if (nodes.contains(wanted) ? path == wanted : path.ends_with("/" + wanted)) paths.push_back(path);
  }
  if (paths.empty()) written.Fail(fmt::format("{} has no node '{}'", holder->source->name, wanted));
  if (paths.size() > 1) written.Fail(fmt::format("'{}' could be {}", wanted, fmt::join(paths, " or ")));
  if (mustBeVessel && !IsVessel(*nodes[paths[0]])) written.Fail(fmt::format("'{}' is not a vessel", paths[0]));
  return paths[0];
}

std::vector<Thing> ReadThings(Bake& bake, const Value& list, const BakedTemplate* holder);

Thing ReadThing(Bake& bake, const Value& entry, const BakedTemplate* holder) {
  if (!entry.IsMap() || entry.AsMap().size() != 1) entry.Fail("a thing is written 'TEMPLATE: {...}'");
  const auto& [kind, body] = entry.AsMap()[0];
  const TemplateSource& source = bake.Shared<TemplateSources>().Find(At(body, kind));
  const auto& all = bake.Shared<BakedTemplates>().byPath;
  // Abstract templates are asked about first: they have no entry in the map, so `at` would throw
  // for them.
  if (source.IsAbstract() || all.at(source.path).id.IsNull()) body.Fail(fmt::format("'{}' has no id", kind));
  const BakedTemplate& baked = all.at(source.path);
  Thing thing{
      .baseId = FromValue<int>(baked.id), .name = source.name, .components = Value::Map(), .where = Where(body)};
  for (const auto& [key, value] : body.AsMap()) {
    if (key == "in" || key == "under") {
      thing.isInVessel = key == "in";
      // Only `in` demands a vessel; `under` takes any node of the holder.
      thing.parent = FindNode(holder, value, thing.isInVessel);
    } else if (key == "pos" || key == "x") {
      // `x: 3` is short for a `pos` of (3, 0).
      thing.pos = key == "x" ? Vec2(value.AsFloat(), 0) : FromValue<Vec2>(value);
    } else if (key == "z" || key == "angle") {
      (key == "z" ? thing.z : thing.angle) = value.AsFloat();
    } else if (key == "scale") {
      thing.scale = FromValue<Vec2>(value);
    } else if (key == "name") {
      thing.name = ScalarText(value);
    } else if (key == "things") {
      // Parents in the inner list are paths within this thing's template, not within the outer
      // holder.
      thing.things = ReadThings(bake, value, &baked);
    } else if (ClassOfKey(key)) {
      thing.components.Set(key, value);
    } else {
      value.Fail(fmt::format("'{}' is neither a component class nor a key of a thing", key));
    }
  }
  return thing;
}

std::vector<Thing> ReadThings(Bake& bake, const Value& list, const BakedTemplate* holder) {
  std::vector<Thing> things;
  for (const Value& entry : list.AsList()) {
    // Each entry has its own Try, so a mistake in one leaves it out and the rest are still read.
    bake.Try(Where(entry), [&] { things.push_back(ReadThing(bake, entry, holder)); });
  }
  return things;
}

}  // namespace

std::vector<InitialData> GatherInitialData(Bake& bake) {
  using Kind = InitialData::Kind;
  std::vector<InitialData> all;
  for (const auto& [path, baked] : bake.Shared<BakedTemplates>().byPath) {
    if (baked.place.IsNull() && baked.things.IsNull()) continue;
    if (baked.id.IsNull()) baked.source->body.Fail("a template with 'place' or 'things' needs an id");
    // `place` decides the kind: a template with both `place` and `things` is a place, and one with
    // `things` alone is a nest.
    all.push_back({baked.place.IsNull() ? Kind::kNest : Kind::kPlace, baked.source->name, FromValue<int>(baked.id),
                   ReadThings(bake, baked.things, &baked), Where(baked.source->body)});
  }
  std::map<std::string, InitialData> shared;
  for (const Value& section : bake.Shared<TemplateSources>().InitData()) {
    RequireKeysAmong(section, {"common", "renBan"});
    for (const auto& [key, list] : section.AsMap()) {
      // Several files may add to the same key. Their things are joined in one entry, whose `where`
      // stays that of the first file.
      InitialData& data = shared.try_emplace(key, InitialData{Kind::kShared, key, 0, {}, Where(list)}).first->second;
      // With no holder, the parents stay as written.
      std::ranges::move(ReadThings(bake, list, nullptr), std::back_inserter(data.things));
    }
  }
  for (auto& [key, data] : shared) all.push_back(std::move(data));
  return all;
}

const std::vector<InitialData>& AllInitialData(Bake& bake) { return bake.Shared<BakedTemplates>().initialData; }

}  // namespace tt

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"

namespace tt {

/// Where a new instance stands before any of its hooks run. What is not given is as authored.
struct Placement {
  std::optional<Vec3> worldPosition;
  std::optional<Vec3> worldAngles;
  std::optional<bool> active;
};

/// A tree of nodes and components to make instances of. Baked, a node is this JSON, every key optional:
///
///   {"name", "active", "layer", "pos", "angles", "scale", "components": [{"type", fields...}], "children": [...]}
///
/// "$type" may stand for "type", for a class that has a field of that name.
///
/// A Ref field holds a path from the component's own node: ".", "door/handle", "../lamp", or "/lamp" from the
/// template's root. A path that leads nowhere from there is looked for further down, then from each ancestor in turn.
/// The field gets the node, or its first component of the field's class; "door:Skeleton" names a class.
///
/// An Event field holds bindings to METHODS: "door:Door.Open", "door:Open", or just "Open" for the nearest component
/// on this node or above that has it. Arguments are JSON: "Choose(2, \"red\")".
class Template : public Asset, public std::enable_shared_from_this<Template> {
 public:
  /// The file at `path` holds the JSON; ".prefab" is added to a path that lacks it.
  static std::shared_ptr<Template> Load(const std::string& path);
  static std::shared_ptr<Template> FromValue(Value description);

  /// Makes the nodes, reads the fields, calls OnLoaded, and only then activates. Bad content throws DataError and
  /// leaves nothing behind.
  Node& Instantiate(Ref<Node> parent = {}, const Placement& placement = {});

  const Value& Description() const { return description; }

 private:
  friend class TemplateBuilder;

  Value description;
  /// What the instances loaded, so that the next one need not load it again.
  std::unordered_set<std::shared_ptr<void>> assets;
};

/// Loads and instantiates in one go. Throws when there is no such template.
Node& Instantiate(std::string_view path, Ref<Node> parent = {}, const Placement& placement = {});

/// Another of a node that came from a template (a row of a list, say): its fields and children as authored, its own
/// name, local placement and active flag as they are now.
Node& Duplicate(const Node& original, Ref<Node> parent);

/// Clears the scene and makes the children of the template's root the new roots.
void LoadScene(std::string_view path);

}  // namespace tt

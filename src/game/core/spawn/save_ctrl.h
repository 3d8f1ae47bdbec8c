#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/core/spawn/go_data.h"

namespace tt {

/// Owner paths: where a node hangs, told in a way that survives a rebuild. Below a spawned entity a path starts with
/// the nearest one's id, "4101-3202?Point1/apple"; otherwise it starts at a root of the scene, "Canvas/Panel/apple".
class SaveCtrl {
 public:
  /// Entities just made, by their stored ids. They are preferred as owners to live ones with the same ids.
  using Owners = std::unordered_map<Id, Ref<Node>>;

  /// By the entity's parents in the scene.
  static std::string GetHierarchyPath(const BaseSaveEntity& saveEntity);
  /// The same for any node, except that a goods in a vessel counts as that vessel's child.
  static std::string GetHierarchyPath(const Node& node);

  /// Names the entity's node and hangs it where its record says. False, leaving it a root, when there is no such spot.
  /// A path that is just the name of the place being entered makes the entity the active place's root.
  static bool SetHierarchyPath(const CrEntity& crEntity, const Owners& owners = {});
  /// The node itself. Below an owner, a path that leads nowhere gives the owner.
  static Ref<Node> FindHierarchyPath(std::string_view parPath);
  /// The node that the path's last name hangs under.
  static Ref<Node> FindPar(std::string_view parPath, const Owners& owners = {});
  static Ref<Node> FindTran(std::string_view parPath);
  /// The id that the path starts with, if it does.
  static std::optional<Id> OwnerOf(std::string_view parPath);
  /// Where the path starts at `was`, it starts at `now` instead, and true. A path below anything else is left alone.
  static bool Reown(std::string& parPath, Id was, Id now);
};

}  // namespace tt

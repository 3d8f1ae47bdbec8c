#pragma once

// A skeleton's export text, as the bake writes it beside each skeleton: its bones, its slots and, in its default skin,
// where each slot's pictures stand and how large they are, in pixels of the skeleton (a hundred to a unit). Props that
// put worn things where a character wears them read it, rather than loading the whole rig.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/scene/component.h"

namespace tt {

namespace AutoMapping {

struct CSName {
  FIELDS(name)
  std::string name;
};

struct CSSlot {
  FIELDS(name, bones, attachment)
  std::string name;
  /// The slot's bone.
  std::string bones;
  /// What it shows at first; empty for a slot that skins or code fill.
  std::string attachment;
};

struct CSPos {
  FIELDS(x, y, width, height)
  float x = 0, y = 0;
  int32_t width = 0, height = 0;
};

struct CSSkins {
  FIELDS(default_)
  /// Slot name, then attachment name.
  std::map<std::string, std::map<std::string, CSPos>> default_;
};

struct CSJson {
  FIELDS(skeleton, bones, slots, skins, animations)
  std::map<std::string, std::string> skeleton;
  std::vector<CSName> bones;
  std::vector<CSSlot> slots;
  CSSkins skins;
  std::map<std::string, std::map<std::string, std::string>> animations;

  /// The attachment named like the slot, in the default skin; nothing when the slot has none.
  const CSPos* Find(std::string_view slot) const;
};

/// Reads an export text. Members that the records do not name are passed over; nothing for text that is no export.
std::optional<CSJson> Parse(std::string_view text);
/// The export of the skeleton at that load path (as "general/characters/ren"), read once and kept.
const CSJson* Of(const std::string& skeleton);

}  // namespace AutoMapping

/// Stands the named children of a prop where a character wears those slots: each at its slot's position less that of
/// `origin`, `scale` times, so that a stand's head holds a hat where a head of the rig does.
class SkeletonAnchors : public Component {
 public:
  COMPONENT(SkeletonAnchors, Component, skeleton, origin, anchors, scale)

  void OnCreate() override;
  /// Moves the children; false when the export or a slot is missing, when they stay where they were drawn.
  bool Apply();

  std::string skeleton;
  std::string origin;
  /// Child name, then slot name.
  std::map<std::string, std::string> anchors;
  float scale = 1;
};

}  // namespace tt

/*
 * Places named child nodes by the pixel distance between slots in a skeleton's JSON export. Of
 * reads and parses an export on first request, CSJson::Find picks a slot's entry, and Apply turns
 * the differences into local positions as soon as the component is created.
 */
#include "game/design/skeleton_export.h"

#include <memory>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_file.h"

namespace tt {

DEFINE_TYPE(SkeletonAnchors);

namespace AutoMapping {

namespace {

/// The export counts a hundred pixels to a unit of the world.
constexpr float kExportPixelsPerUnit = 100;

}  // namespace

const CSPos* CSJson::Find(std::string_view slot) const {
  const auto inSlot = skins.default_.find(std::string(slot));
  if (inSlot == skins.default_.end()) return nullptr;
  const auto attachment = inSlot->second.find(std::string(slot));
  return attachment == inSlot->second.end() ? nullptr : &attachment->second;
}

std::optional<CSJson> Parse(std::string_view text) {
  try {
    const Value value = ParseJson(text);
    if (!value.IsMap()) return std::nullopt;
    return FromValue<CSJson>(value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

const CSJson* Of(const std::string& skeleton) {
  // A failed read is kept as an empty entry, so it is neither tried nor warned about again. Map
  // entries do not move, so returned pointers outlast later additions.
  static std::map<std::string, std::optional<CSJson>, std::less<>> read;
  auto [kept, added] = read.try_emplace(skeleton);
  if (added) {
    if (const std::optional<std::string> text = Assets::ReadFile(skeleton + std::string(kSkeletonExportExtension))) {
      kept->second = Parse(*text);
    }
    if (!kept->second) Log::Warning("{} has no export text that can be read", skeleton);
  }
  return kept->second ? &*kept->second : nullptr;
}

}  // namespace AutoMapping

void SkeletonAnchors::OnCreate() { Apply(); }

bool SkeletonAnchors::Apply() {
  const AutoMapping::CSJson* rig = skeleton.empty() ? nullptr : AutoMapping::Of(skeleton);
  const AutoMapping::CSPos* from = rig ? rig->Find(origin) : nullptr;
  if (!from) return false;
  bool all = true;
  for (const auto& [child, slot] : anchors) {
    const AutoMapping::CSPos* at = rig->Find(slot);
    const Ref<Node> anchor = node().Find(child);
    // One missing slot or child spoils the result but not the others, which still move.
    if (!at || !anchor) {
      all = false;
      continue;
    }
    // With the origin at (10, 200), a slot at (60, 350) and a scale of 2, the child lands at (1,
    // 3).
    const Vec2 offset = Vec2(at->x - from->x, at->y - from->y) / AutoMapping::kExportPixelsPerUnit * scale;
    anchor->SetLocalPosition(Vec3(offset, anchor->LocalPosition().z));
  }
  return all;
}

}  // namespace tt

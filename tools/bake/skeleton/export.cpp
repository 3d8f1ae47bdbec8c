// A skeleton's export text: its bones, its slots and where each of its pictures stands, as JSON beside the baked
// skeleton, for props that place worn things where a character wears them without loading the whole rig.

#include <fmt/format.h>
#include <cmath>

#include "bake/skeleton/rig.h"
#include "engine/core/value.h"

namespace tt {

namespace {

/// The export counts in pixels of the skeleton, a hundred to a unit, as worn-item props read it.
constexpr float kExportPixelsPerUnit = 100;

/// To a hundredth of a pixel, so that the text does not carry the float's noise.
double Rounded(float pixels) { return std::round(static_cast<double>(pixels) * 100) / 100; }

Value Position(Vec2 center, Vec2 size) {
  return Value::Map{{"x", Rounded(center.x * kExportPixelsPerUnit)},
                    {"y", Rounded(center.y * kExportPixelsPerUnit)},
                    {"width", static_cast<int64_t>(std::lround(size.x * kExportPixelsPerUnit))},
                    {"height", static_cast<int64_t>(std::lround(size.y * kExportPixelsPerUnit))}};
}

std::string Text(double number) { return fmt::format("{:g}", Rounded(static_cast<float>(number))); }

}  // namespace

std::string SkeletonExport(const std::string& name, const Rig& rig, const SkeletonFile& file,
                           const std::vector<Rect>& areas) {
  const Vec2 reach = glm::max(file.reach.Size(), Vec2(0)) * kExportPixelsPerUnit;
  Value::Map skeleton{{"name", name}, {"width", Text(reach.x)}, {"height", Text(reach.y)}};

  Value::List bones;
  for (const SkeletonFile::BoneRow& bone : file.bones) bones.emplace_back(Value::Map{{"name", bone.name}});

  // The default skin is the first. A slot that it leaves empty, one that skins or code fill, is a point at its
  // bone's joint, so that a prop still finds where the slot is.
  std::vector<Value::Map> inSlot(file.slots.size());
  std::vector<std::string> shown(file.slots.size());
  if (!file.skins.empty()) {
    for (const SkeletonFile::SkinRow::Entry& entry : file.skins.front().entries) {
      if (entry.slot < 0 || entry.slot >= std::ssize(file.slots) || entry.picture >= std::ssize(areas)) continue;
      const Rect& area = areas[entry.picture];
      inSlot[entry.slot].emplace_back(entry.key, Position(area.Center(), area.Size()));
      const std::string& slotName = file.bones[file.slots[entry.slot].bone].name;
      if (shown[entry.slot].empty() || entry.key == slotName) shown[entry.slot] = entry.key;
    }
  }
  Value::List slots;
  Value::Map defaultSkin;
  for (int slot = 0; slot < std::ssize(file.slots); ++slot) {
    const int bone = file.slots[slot].bone;
    const std::string& slotName = file.bones[bone].name;
    slots.emplace_back(Value::Map{{"name", slotName}, {"bones", slotName}, {"attachment", shown[slot]}});
    if (inSlot[slot].empty()) inSlot[slot].emplace_back(slotName, Position(rig.RestPlacement(bone).origin, Vec2(0)));
    defaultSkin.emplace_back(slotName, std::move(inSlot[slot]));
  }

  Value::Map animations;
  for (const Animation& animation : file.animations)
    animations.emplace_back(animation.name, Value::Map{{"duration", Text(animation.duration)}});

  return ToJson(Value::Map{{"skeleton", std::move(skeleton)},
                           {"bones", std::move(bones)},
                           {"slots", std::move(slots)},
                           {"skins", Value::Map{{"default", std::move(defaultSkin)}}},
                           {"animations", std::move(animations)}},
                JsonStyle::Readable);
}

}  // namespace tt

/*
 * Finds the skeletons among the bake's sources, reads each one's keys and drawings, and bakes them
 * into a skeleton file and an export text. A skeleton is either one file with its drawing beside
 * it or a folder whose YAML files are joined, and both end up as the same kind of source for
 * BakeSkeleton. There the rig comes first, then the skins, then the animations, each adding to one
 * file that the next step reads, and the reach is worked out from all of them. The helpers at the
 * end read names and numbers from the keys for the other steps as well.
 */
#include "bake/skeleton/source.h"

#include <algorithm>

#include "bake/skeleton/rig.h"
#include "engine/core/text.h"

namespace tt {
namespace {

constexpr float kDefaultMix = 0.1f;
/// How often the animations are looked at to find how far they reach.
constexpr float kReachStep = 0.05f;

/// For each bone, what it carries in any skin, in its own space.
std::vector<std::optional<Rect>> LoadsOfBones(const SkeletonFile& file, const Rig& rig,
                                              const std::vector<Rect>& areas) {
  std::vector<std::optional<Rect>> loads(file.bones.size());
  const auto carry = [&](int bone, Vec2 point) { Include(loads[bone], rig.RestPlacement(bone).Inverse() * point); };
  // Each bone carries at least its own joint, so no load is left unset and ReachOf may read them
  // all without a test.
  for (int bone = 0; bone < std::ssize(loads); ++bone) Include(loads[bone], Vec2(0));
  for (size_t i = 0; i < areas.size(); ++i) {
    const SkeletonFile::PictureRow& picture = file.pictures[i];
    // A point of a mesh is counted for the first of its bones alone, though others may pull at it.
    for (const WeightedMesh::Point& point : picture.mesh.points)
      carry(static_cast<int>(point.bones[0]), point.position);
    if (!picture.mesh.points.empty()) continue;
    const auto& [min, max] = areas[i];
    // All four corners are needed, because the bone may be turned against the area: seen at 45
    // degrees, the lowest and highest corner of a square lie on one line and span no width.
    for (const Vec2& corner : {min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) carry(picture.bone, corner);
  }
  return loads;
}

Rect ReachOf(const SkeletonFile& file, const std::vector<std::optional<Rect>>& loads) {
  std::optional<Rect> reach;
  std::vector<Affine> placed(file.bones.size());
  const auto includePose = [&](const Animation& animation, float time) {
    // Relies on parents standing before their children, since a bone is placed from what its
    // parent got earlier in the same pass.
    for (int i = 0; i < std::ssize(file.bones); ++i) {
      const SkeletonFile::BoneRow& bone = file.bones[i];
      Pose pose;
      animation.Apply(i, time, pose);
      placed[i] = (i == 0 ? Affine() : placed[bone.parent]) * PlaceBone(bone.position, bone.angle, Vec2(1), pose);
      const Vec2 center = placed[i] * loads[i]->Center(), half = loads[i]->Extents();
      // The upright box around a turned one: each axis adds its absolute parts. Half sizes (2, 1)
      // turned by 90 degrees give (0, 2) + (1, 0) = (1, 2).
      const Vec2 extents = glm::abs(placed[i].x) * half.x + glm::abs(placed[i].y) * half.y;
      Include(reach, center - extents);
      Include(reach, center + extents);
    }
  };
  // The pose without an animation counts too, and gives `reach` a value for a skeleton that has no
  // animations.
  includePose({}, 0);
  for (const Animation& animation : file.animations) {
    // Runs one step past the duration so that the end is not missed: 0.12 is looked at at 0, 0.05,
    // 0.10 and 0.15.
    for (float time = 0; time < animation.duration + kReachStep; time += kReachStep) includePose(animation, time);
  }
  return *reach;
}

const Drawing& FindArt(Bake& bake, const Value& keys, const std::string& otherwise, const SourceLine& where) {
  // A drawing named by `art` wins, and the usual one need not exist then.
  if (const Value& art = keys["art"]; !art.IsNull()) return FindDrawing(bake, art);
  if (!bake.HasSource(otherwise)) throw ContentError(where, "the skeleton needs its drawing, {}", otherwise);
  return bake.Shared<Drawings>().Load(otherwise);
}

/// Maps and lists of one name are joined.
void JoinInto(Value& keys, const Value& more) {
  for (const auto& [key, value] : more.AsMap()) {
    Value* earlier = keys.Find(key);
    if (!earlier) {
      keys.Set(key, value);
    } else if (earlier->IsMap() && value.IsMap()) {
      // Entries are appended without comparing names. A variant that two files give is refused
      // later, when the skins are baked.
      earlier->AsMap().insert(earlier->AsMap().end(), value.AsMap().begin(), value.AsMap().end());
    } else if (earlier->IsList() && value.IsList()) {
      earlier->AsList().insert(earlier->AsList().end(), value.AsList().begin(), value.AsList().end());
    } else {
      // Single values cannot be joined, so `mix` in two files of a folder is a mistake, as is a
      // map in one and a list in the other.
      Refuse(value, "`{}` is given in {} already", key, Where(*earlier).file);
    }
  }
}

SkeletonSource ReadFolder(Bake& bake, const std::string& folder) {
  // "a/door.skeleton/" gives the path "a/door", which puts the results beside the folder and not
  // in it.
  SkeletonSource source{.path = folder.substr(0, folder.size() - kSkeletonFolderEnding.size()), .keys = Value::Map()};
  const std::string skins = folder + "skins/";
  for (const std::string& path : bake.Sources("")) {
    if (path.starts_with(folder) && path.ends_with(".yaml")) JoinInto(source.keys, LoadYaml(bake, path));
    if (path.starts_with(skins) && path.ends_with(".svg") && !path.ends_with("/defs.svg")) {
      source.skinDrawings.emplace_back(WithoutEndings(path.substr(skins.size())), &bake.Shared<Drawings>().Load(path));
    }
  }
  // Has to wait for the loop, as any of the folder's YAML files may hold `art`.
  source.drawing = &FindArt(bake, source.keys, folder + "rig.svg", {folder});
  return source;
}

SkeletonSource ReadFile(Bake& bake, const std::string& path) {
  SkeletonSource source{.path = WithoutEndings(path), .keys = LoadYaml(bake, path)};
  source.drawing = &FindArt(bake, source.keys, source.path + ".svg", {path, 1});
  return source;
}

void BakeSkeletons(Bake& bake) {
  // A set, because each file of a folder leads to the same entry: "a/door.skeleton/rig.svg" and
  // "a/door.skeleton/walk.yaml" both give "a/door.skeleton/".
  std::set<std::string> found;
  for (const std::string& path : bake.Sources("")) {
    const size_t folder = path.find(kSkeletonFolderEnding);
    if (folder != std::string::npos) {
      found.insert(path.substr(0, folder + kSkeletonFolderEnding.size()));
    } else if (path.ends_with(kSkeletonFileEnding)) {
      found.insert(path);
    }
  }
  bake.ForEach(std::vector(found.begin(), found.end()), [&](const std::string& path) {
    // Only folders were noted with a slash at the end, which tells the two kinds apart.
    bake.Try({path}, [&] { BakeSkeleton(bake, path.ends_with('/') ? ReadFolder(bake, path) : ReadFile(bake, path)); });
  });
}
BAKE_STEP(kAssets, BakeSkeletons);

}  // namespace

void BakeSkeleton(Bake& bake, const SkeletonSource& source) {
  RequireKeysAmong(source.keys, {"art", "scale", "resolution", "mix", "hidden", "skin", "bones", "meshes",
                                 "constraints", "sides", "variants", "motions", "animations"});
  SkeletonFile file;
  file.mix = NumberOr(source.keys["mix"], kDefaultMix);
  const Rig rig(bake, source, file);
  const std::vector<Rect> areas = BakeSkins(bake, source, rig, file);
  BakeAnimations(source, rig, file);
  file.reach = ReachOf(file, LoadsOfBones(file, rig, areas));
  // Written only now, so a mistake thrown by a step above leaves neither output behind.
  bake.Write(source.path + std::string(kSkeletonExtension), EncodeSkeleton(file));
  bake.Write(source.path + std::string(kSkeletonExportExtension), SkeletonExport(source.path, rig, file, areas));
}

const Drawing& FindDrawing(Bake& bake, const Value& name) {
  const Drawing* drawing = bake.Shared<Drawings>().Find(Where(name).file, ScalarText(name));
  if (!drawing) Refuse(name, "there is no drawing '{}'", ScalarText(name));
  return *drawing;
}

// Empty pieces are dropped: "a, , b" gives two names and a blank text none.
std::vector<std::string> NamesIn(const std::string& text) {
  std::vector<std::string> names;
  for (const std::string_view piece : Split(text, ',')) {
    if (!Trimmed(piece).empty()) names.emplace_back(Trimmed(piece));
  }
  return names;
}

std::vector<std::string> NamesIn(const Value& value) {
  // A number counts as a name, so a bone called 7 needs no quotes. List items are read in the same
  // way, and [a, "b, c"] gives three names.
  if (value.IsString() || value.IsNumber()) return NamesIn(ScalarText(value));
  std::vector<std::string> names;
  for (const Value& item : value.AsList()) std::ranges::move(NamesIn(item), std::back_inserter(names));
  return names;
}

float NumberOr(const Value& value, float otherwise) { return value.IsNull() ? otherwise : value.AsFloat(); }

float PositiveOr(const Value& value, float otherwise) {
  // Only a written number is tested; `otherwise` is passed on as it is.
  if (!value.IsNull() && value.AsFloat() <= 0) Refuse(value, "expected a number above 0");
  return NumberOr(value, otherwise);
}

}  // namespace tt

/*
 * Builds a skeleton's shared data from its baked file and answers lookups by name. Load reads and
 * decodes the bytes, loads a sprite for each picture row and passes both to the constructor, which
 * computes the rest placements, fills the name indexes and makes the skins. The index keys are
 * views of names held in `file`, so those names must not change or move while the object lives.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/core/log.h"

namespace tt {
namespace {

int Lookup(const std::unordered_map<std::string_view, int>& index, std::string_view name) {
  const auto found = index.find(name);
  return found == index.end() ? -1 : found->second;
}

Vec2 DrawnCenter(const SpritePtr& sprite) {
  if (!sprite || sprite->tiles.empty()) return Vec2(0);
  Rect drawn = sprite->tiles.front().area;
  for (const Sprite::Tile& tile : sprite->tiles) drawn = drawn.Including(tile.area.min).Including(tile.area.max);
  return drawn.Center();
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& path) {
  const std::string filePath = path.ends_with(kSkeletonExtension) ? path : path + std::string(kSkeletonExtension);
  const std::optional<std::string> bytes = Assets::ReadFile(filePath);
  if (!bytes) return nullptr;
  std::optional<SkeletonFile> file = DecodeSkeleton(*bytes);
  if (!file) throw Error("the skeleton \"{}\" is damaged", path);
  std::vector<SpritePtr> sprites;
  for (const SkeletonFile::PictureRow& picture : file->pictures)
    sprites.push_back(Assets::Load<Sprite>(picture.sprite));
  return std::make_shared<SkeletonData>(std::move(*file), sprites);
}

SkeletonData::SkeletonData(SkeletonFile source, std::span<const SpritePtr> sprites) : file(std::move(source)) {
  for (const SkeletonFile::BoneRow& bone : file.bones) {
    boneIndex.emplace(bone.name, rest.size());
    const Affine local = PlaceBone(bone.position, bone.angle, Vec2(1), {});
    // A parent is earlier in the list, so its placement is already there. Under an unrotated
    // parent at (100, 0), a child at (10, 5) stands at (110, 5).
    rest.push_back(bone.parent < 0 ? local : rest[bone.parent] * local);
    inverseRest.push_back(rest.back().Inverse());
  }
  for (int i = 0; i < std::ssize(file.slots); ++i) slotIndex.emplace(SlotName(i), i);
  for (int i = 0; i < std::ssize(file.animations); ++i) animationIndex.emplace(file.animations[i].name, i);
  MakeSkins(sprites);
}

void SkeletonData::MakeSkins(std::span<const SpritePtr> sprites) {
  std::vector<Attachment> pictures;
  for (SkeletonFile::PictureRow& row : file.pictures) {
    Attachment picture;
    picture.sprite = sprites[pictures.size()];
    picture.rotation = row.rotation;
    picture.scale = Vec2(row.scale);
    // Solves for the offset that puts the middle of the drawn area on row.center. A center of (50,
    // 20), no rotation, scale 2 and a drawn center of (10, 5) give (30, 10).
    picture.offset = row.center - Affine::From({}, Vec2(row.rotation), picture.scale) * DrawnCenter(picture.sprite);
    picture.bone = row.bone;
    if (!row.mesh.points.empty()) picture.mesh = std::make_shared<WeightedMesh>(std::move(row.mesh));
    pictures.push_back(std::move(picture));
  }
  for (const SkeletonFile::SkinRow& row : file.skins) {
    skinIndex.emplace(row.name, skins.size());
    Skin& skin = skins.emplace_back(row.name);
    for (const SkeletonFile::SkinRow::Entry& entry : row.entries) {
      // Each entry needs a copy to carry its own name; the mesh stays shared between the copies.
      const std::shared_ptr<Attachment> attachment = pictures[entry.picture].Copy();
      attachment->name = row.name + "/" + entry.key;
      skin.Set(entry.slot, entry.key, attachment);
    }
    for (const int slot : row.hiddenSlots) skin.Hide(slot);
  }
  // DefaultSkin takes the front of the list, so there has to be one.
  if (skins.empty()) skins.emplace_back(std::string(kDefaultSkinName));
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const int index = Lookup(animationIndex, name);
  return index < 0 ? nullptr : &file.animations[index];
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  const int index = Lookup(skinIndex, name);
  return index < 0 ? nullptr : &skins[index];
}

const Skin& SkeletonData::GetSkin(std::string_view name) const {
  static const Skin empty;
  const Skin* skin = FindSkin(name);
  if (!skin) ReportMissing("skin", name);
  return skin ? *skin : empty;
}

int SkeletonData::FindBone(std::string_view name) const { return Lookup(boneIndex, name); }

int SkeletonData::FindSlot(std::string_view name) const { return Lookup(slotIndex, name); }

// Parents have lower indexes, so the climb can stop once it is at or past `ancestor`. Where 5
// hangs from 2, (5, 2) stops at 2 and is true, while (5, 3) also stops at 2 and is false.
bool SkeletonData::IsBelow(int bone, int ancestor) const {
  while (bone > ancestor) bone = file.bones[bone].parent;
  return bone == ancestor;
}

void SkeletonData::ReportMissing(std::string_view kind, std::string_view name) const {
  Log::Error("the skeleton \"{}\" has no {} \"{}\"", path, kind, name);
}

}  // namespace tt

/*
 * Dresses a skeleton from a character record and writes edits back into that record. Update is the
 * full pass: it builds one combined skin from the recorded names, lays make-up over it, hands it
 * to the skeleton, and then sets hats, nails and tints on the result. Changes of skin run that
 * whole pass, while colours, nails and ordinary attachments touch only what is already worn.
 * Painted make-up and nails come from saved pictures found by id, so the record alone does not
 * decide the look.
 */
#include "game/characters/character_make_data_binder.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/data_folder.h"
#include "game/characters/character_data.h"
#include "game/core/config/look_configs.h"
#include "game/core/my_addressables.h"
#include "game/core/save/saved_picture.h"
#include "game/maker/make_chara_general.h"

namespace tt {
namespace {

using Part = CharacterPartType;

constexpr int kEyeColors = 5;

// The nails fan out round the tip of a paw. Lengths are in units, angles in degrees from straight down.
constexpr float kNailReach = 0.13f, kNailLength = 0.085f;
constexpr float kNailAngles[CharacterMakeDataBinder::kNailPictures] = {-54, -18, 18, 54};

// At 0 degrees the nail sits 0.13 straight below the slot's origin; at 54 it sits at about (0.105,
// -0.076), turned to point outwards. Dividing by the picture's height gives every nail the same
// length, whatever the size of the painting.
AttachmentPtr NailAt(const SpritePtr& picture, float degrees) {
  const std::shared_ptr<Attachment> nail = Attachment::FromSprite(picture);
  nail->offset = kNailReach * Vec2(std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees)));
  nail->rotation = 180 + degrees;
  nail->scale = Vec2(kNailLength / picture->Size().y);
  return nail;
}

}  // namespace

// The child is looked up once, before Update needs it for the hat, so one added to the skeleton
// later goes unnoticed.
CharacterMakeDataBinder::CharacterMakeDataBinder(Skeleton& anim, CharacterMakeData& dataSource, int id)
    : anim(anim), toushiFollower(anim.node().Find("toushi")), data(&dataSource), id(id) {
  Update();
}

std::string CharacterMakeDataBinder::MakeupFile(int id, std::string_view attachmentName) {
  return fmt::format("makeup/{}/{}.png", id, attachmentName);
}

// The pivot is the plain sprite's origin as a fraction of the painted picture. With 100 pixels per
// unit, a 200 by 200 painting is 2 by 2 units; over a plain frame centred at (0.5, 0) its bottom
// left is (-0.5, -1), and the pivot becomes (0.25, 0.5).
SpritePtr CharacterMakeDataBinder::PaintedSprite(const Sprite& plain, TexturePtr painted) {
  const Vec2 size = painted->Size() / plain.pixelsPerUnit;
  const Vec2 bottomLeft = plain.frame.Center() - size / 2.0f;
  return Sprite::Create(std::move(painted), -bottomLeft / size, plain.pixelsPerUnit);
}

std::string CharacterMakeDataBinder::NailFile(int id, int number) {
  return fmt::format("nails/{}/nail{}.png", id, number);
}

void CharacterMakeDataBinder::SetData(CharacterMakeData& source) {
  data = &source;
  Update();
}

void CharacterMakeDataBinder::Update() {
  Skin skin = UpdateSkin();
  UpdateMakeup(skin);
  anim->SetSkin(skin);
  anim->ResetPose();
  // Nothing here scales the bone up again, so taking the mask off relies on the ResetPose above,
  // and these two settings have to follow it.
  if (HasHeadMask()) {
    anim->GetBone("tou_2").SetScale(Vec2(0));
    anim->SetConstraint("weijin", 0, 1);
  }
  // Attachments, nails and tints are set on single slots, so they wait until the skin is on and
  // the pose is reset.
  UpdateAtts();
  ChangeSkinColor(data->skinColor);
}

// Skins

const Skin* CharacterMakeDataBinder::FindSkin(std::string_view name) const {
  // An empty name is the ordinary answer for a part that is not shown, so it gives no warning.
  if (name.empty()) return nullptr;
  const Skin* skin = anim->Data().FindSkin(name);
  if (!skin) Log::Warning("找不到皮肤: {}", name);
  return skin;
}

// Wears comes first, which also guards the lookup with at() below. The towel is tested before the
// free cut, so it shows even when strands have replaced the hair skins. The record keeps its own
// names throughout, and they show again once the towel or the make-up suit is gone.
std::string CharacterMakeDataBinder::ShownSkin(Part part) const {
  if (!data->Wears(part)) return {};
  if (part == Part::FrontHair && data->IsBeauty()) return std::string(HairCache::kTowelHair);
  const bool isCutAway = data->isFreecut && (part == Part::FrontHair || part == Part::BackHair);
  const bool isPaintedOver =
      data->Wears(Part::MakeupSuit) && (part == Part::Eyes || part == Part::Mouth || part == Part::FacePaint);
  return isCutAway || isPaintedOver ? std::string() : data->skinDict.at(part);
}

Skin CharacterMakeDataBinder::UpdateSkin() {
  Skin combined("Custom");
  const auto add = [&](std::string_view name) {
    if (const Skin* skin = FindSkin(name)) combined.Add(*skin);
  };
  for (const auto& [part, name] : data->skinDict) add(ShownSkin(part));
  // A dress covers for both halves. With a top alone, only neiyi2 is added.
  if (!data->Wears(Part::Dress) && !data->Wears(Part::Top)) add("neiyi1");
  if (!data->Wears(Part::Dress) && !data->Wears(Part::Bottom)) add("neiyi2");
  // Dyeing works on the combined skin, so the hair and the beard must already be in it.
  ChangeHairColor(combined);
  ChangeBeardColor(combined);
  return combined;
}

// The result holds the former skin of the same part and whatever clashed with the new one: putting
// a top on over a dress returns the dress. Taking a part off returns nothing, and skips Update if
// there was no entry. Putting on the same skin again leaves the record alone but still returns its
// name.
CharacterMakeData::Parts CharacterMakeDataBinder::ChangeSkin(Part part, const std::string& skinName) {
  CharacterMakeData::Parts& worn = data->skinDict;
  CharacterMakeData::Parts displaced;
  const auto displace = [&](Part other) {
    if (data->Wears(other)) displaced[other] = worn.at(other);
    worn.erase(other);
  };
  if (skinName.empty()) {
    if (!worn.erase(part)) return {};
  } else {
    if (data->Wears(part)) displaced[part] = worn.at(part);
    if (skinName != worn.GetOr(part)) {
      if (part == Part::Mouth) data->makeupDict.erase(Part::Mouth);
      // While a make-up suit is worn, ShownSkin hides the eyes and the mouth, so a new choice of
      // either would not be seen. The suit is not among the displaced parts that are returned.
      if (part == Part::Mouth || part == Part::Eyes || part == Part::Nose) worn.erase(Part::MakeupSuit);
      worn[part] = skinName;
      if (part == Part::Top || part == Part::Bottom) displace(Part::Dress);
      if (part == Part::Dress) std::ranges::for_each(std::array{Part::Top, Part::Bottom}, displace);
    }
  }
  Update();
  return displaced;
}

void CharacterMakeDataBinder::ChangeEye(int shapeId, int colorId) {
  data->eyeShapeId = shapeId;
  data->eyeColorId = colorId;
  // Eye skins are numbered in runs of five, one run to a shape, with both ids counted from 1:
  // shape 1 in colour 1 is yanzhu1, and shape 3 in colour 2 is (3 - 1) * 5 + 2 = yanzhu12.
  ChangeSkin(Part::Eyes, fmt::format("yanzhu/yanzhu{}", (shapeId - 1) * kEyeColors + colorId));
}

// Both halves are recorded before the single Update, so the front of one style is never shown with
// the back of another.
void CharacterMakeDataBinder::ChangeHair(const std::string& frontHair, const std::string& backHair) {
  data->skinDict[Part::FrontHair] = frontHair;
  data->skinDict[Part::BackHair] = backHair;
  if (backHair.empty()) data->skinDict.erase(Part::BackHair);
  Update();
}

// Make-up

void CharacterMakeDataBinder::UpdateMakeup(Skin& skin) {
  if (!data->Wears(Part::Mouth) || data->Wears(Part::MakeupSuit)) return;
  for (const auto& [part, name] : data->makeupDict) {
    const Skin* layer = FindSkin(name);
    if (!layer) continue;
    // The plain layer goes in first, and paintings then replace single entries under the same slot
    // and key. An entry without a saved picture keeps its plain look.
    skin.Add(*layer);
    for (const Skin::Entry& entry : layer->Entries()) {
      // Of a mouth, only the lips take paint.
      if (!entry.attachment || (part == Part::Mouth && !entry.key.ends_with("_2"))) continue;
      if (AttachmentPtr painted = Painted(*entry.attachment)) skin.Set(entry.slot, entry.key, std::move(painted));
    }
  }
  // A count of one means that only the cache still holds the texture. The skeleton has not yet
  // been given the new skin, so a texture that just went out of use may stay until a later pass.
  std::erase_if(cachedTex, [](const auto& entry) { return entry.second.use_count() == 1; });
}

AttachmentPtr CharacterMakeDataBinder::Painted(const Attachment& plain) {
  const std::string file = MakeupFile(id, plain.name);
  std::optional<Pixels> pixels = ReadSavedPicture(file);
  if (!pixels) return nullptr;
  TexturePtr& texture = cachedTex[file];
  // A painting of unchanged size is written into the texture that is already there; another size
  // needs a new one.
  if (texture && texture->Size() == Vec2(pixels->width, pixels->height)) {
    texture->Write(0, 0, *pixels);
  } else {
    texture = Texture::Create(std::move(*pixels));
  }
  // The plain attachment belongs to the skeleton's data, which later passes read again, so only a
  // copy gets the painting.
  const std::shared_ptr<Attachment> painted = plain.Copy();
  painted->sprite = PaintedSprite(*plain.sprite, texture);
  return painted;
}

// Hats, glasses, paws and nails

void CharacterMakeDataBinder::UpdateAtts() {
  if (toushiFollower) HeadWear().sprite = nullptr;
  for (const auto& [part, name] : data->attDict) {
    const bool isHidden = name.empty() || (part == Part::HeadIcon && (data->IsBeauty() || HasHeadMask()));
    // False keeps ChangeAtt from altering the map that this loop walks, and from calling Update,
    // which would lead back here.
    if (!isHidden) ChangeAtt(part, name, false);
  }
  UpdateNails();
}

void CharacterMakeDataBinder::ChangeAtt(Part cate, const std::string& name, bool updateData) {
  // Read before the record changes, because taking something off finds its table row by the name
  // that was worn.
  const std::string before = data->attDict.GetOr(cate);
  if (name.empty() && before.empty()) return;
  if (updateData) data->attDict[cate] = name;
  if (updateData && name.empty()) data->attDict.erase(cate);
  // The towel is a hair style rather than a picture, and a head mask leaves no room for a hat.
  const bool isTowel = name == HairCache::kTowelHat || before == HairCache::kTowelHat;
  if (updateData && (isTowel || (cate == Part::HeadIcon && HasHeadMask()))) return Update();

  const CharaAttachConfigModel* row = CharacterData::Find(name.empty() ? before : name, cate);
  if (!row || row->parts.empty()) return Log::Warning("无法找到 {}", name.empty() ? before : name);
  // Only hats go on the follower node. Other parts, and hats on a skeleton without that node, go
  // through the general routine.
  if (cate != Part::HeadIcon || !toushiFollower) return MakeCharaGeneral::ChangeAtt(*anim, row->charaCate, name);
  HeadWear().sprite = name.empty() ? nullptr : MyAddressables::Load<Sprite>(row->parts.front().Path);
  HeadWear().node().SetLocalScale(Vec3(1));
  row->parts.front().SetPos(HeadWear().node(), data->isFreecut);
}

// Callers must have checked toushiFollower. The hat's node is made on first use and found by name
// afterwards.
SpriteRenderer& CharacterMakeDataBinder::HeadWear() const {
  const Ref<Node> hat = toushiFollower->Find("toushi");
  return (hat ? *hat : Node::Create("toushi", toushiFollower)).GetOrAdd<SpriteRenderer>();
}

void CharacterMakeDataBinder::UpdateNails() {
  const auto slotOf = [this](int number) -> Slot& { return anim->GetSlot(fmt::format("jia{}_1", number)); };
  // Only the presence of nails counts here; the stickers in them are not read, since the look
  // comes from the saved pictures.
  if (!data->nails) {
    for (const std::string_view name : {"zuojia_xian", "youjia_xian"}) anim->GetSlot(name).SetAttachment(nullptr);
    for (int number = 1; number <= 2 * kNailPictures; ++number) slotOf(number).SetAttachment(nullptr);
    return;
  }
  for (int number = 1; number <= kNailPictures; ++number) {
    std::optional<Pixels> pixels = ReadSavedPicture(NailFile(id, number));
    if (!pixels) {
      Log::Error("Nail doesnot exist");
      continue;
    }
    const SpritePtr picture = Sprite::Create(Texture::Create(std::move(*pixels)));
    // Named as its file, so that what her paws show can be told apart.
    picture->name = fmt::format("nail{}", number);
    slotOf(number).SetAttachment(NailAt(picture, kNailAngles[number - 1]));
    // The other paw uses slots 5 to 8 with the angles mirrored: picture 1 goes to jia1_1 at -54
    // degrees and to jia5_1 at 54.
    slotOf(number + kNailPictures).SetAttachment(NailAt(picture, -kNailAngles[number - 1]));
  }
}

// Colours

void CharacterMakeDataBinder::ChangeSkinColor(Color color) {
  data->skinColor = color;
  MakeCharaGeneral::SetBodyColorFunc(*anim, color, false);
  const bool hasLipstick = !data->makeupDict.GetOr(Part::Mouth).empty();
  // A white tint leaves the lipstick's own colours unchanged.
  anim->GetSlot("zui01_2").SetTint(hasLipstick ? Color::White() : CharacterDefaultData::lipColor);
}

void CharacterMakeDataBinder::SetHairColor(Color colorTop, Color colorBottom) {
  data->hairGradientColor = colorTop;
  data->hairColor = colorBottom;
  ChangeHairColor(anim->WornSkin());
}

void CharacterMakeDataBinder::SetBeardColor(Color color) {
  data->beardColor = color;
  ChangeBeardColor(anim->WornSkin());
}

void CharacterMakeDataBinder::ChangeHairColor(Skin& skin) {
  for (const Part part : {Part::FrontHair, Part::BackHair}) {
    const std::string name = ShownSkin(part);
    // Looked up without FindSkin, which has already warned about a missing name in UpdateSkin. Dye
    // gets the plain skin from the data along with the target, so a new colour need not build on
    // the last one.
    if (const Skin* hair = anim->Data().FindSkin(name)) {
      hairCache.Dye(skin, *hair, data->hairGradientColor, data->hairColor, HairSkinConfig::Get(name));
    }
  }
}

void CharacterMakeDataBinder::ChangeBeardColor(Skin& skin) {
  if (const Skin* beard = anim->Data().FindSkin(ShownSkin(Part::Beard))) {
    hairCache.Dye(skin, *beard, data->beardColor, data->beardColor);
  }
}

}  // namespace tt

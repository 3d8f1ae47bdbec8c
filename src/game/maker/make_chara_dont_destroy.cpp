/*
 * Dresses a character: it changes the look's parts and colour keys, then rebuilds the skeleton's
 * skin from them. MakeChara is the usual way in; it stores the part, clears what cannot be worn
 * with it and calls UpdateCombinedSkin, which layers the skins, dyes the hair, hangs pictures and
 * applies tints in that order. A colour change alone takes the shorter path through Recolor. The
 * look is the only source for a redraw, so a change made on the skeleton alone is lost at the next
 * one. The file also looks items up in the config tables and seeds the player's item states and
 * new marks.
 */
#include "game/maker/make_chara_dont_destroy.h"

#include "engine/core/text.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/config/look_configs.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/maker/make_chara_general.h"

namespace tt {

DEFINE_TYPE(MakeCharaDontDestroy);

namespace {

using enum ClothesPartType;
using Builder = MakeCharaDontDestroy;
namespace General = MakeCharaGeneral;

// Worn in place of a painted garment that cannot be loaded.
constexpr std::string_view kBlankDiySkin = "tuseyifu/tuseyi1";
/// The three kinds of head wear share one slot.
constexpr ClothesPartType kHeadWear[] = {hat, hdj, wg};
/// These name a picture or a code, and no skin.
constexpr ClothesPartType kNoSkins[] = {hat, figure, glasses, hdj, wg, mouthMask, paws};
constexpr ClothesPartType kHair[] = {hair_front, hair_middle, hair_back};

// What can be worn together

void Empty(MakeCharaData& look, std::initializer_list<ClothesPartType> parts) {
  // Entries are blanked rather than removed, and Wears treats both alike.
  for (const ClothesPartType part : parts) look.SkinDict[part].clear();
}

/// Nobody but a baby goes bare.
void FillUnderwear(MakeCharaData& look, ClothesPartType part) {
  if (look.IsBaby() || look.Wears(part)) return;
  // Meant for jacket or pants only, as any part other than jacket gets the default pants.
  look.SkinDict[part] = part == jacket ? Builder::defaultJacket : Builder::defaultPants;
}

// Runs after the new skin is stored in SkinDict, so it clears only the other parts. Where a suit
// gives way to one half of an outfit, the other half is filled with underwear.
void MakeRoomFor(MakeCharaData& look, ClothesPartType part) {
  if (Contains(kHeadWear, part)) {
    for (const ClothesPartType other : kHeadWear) {
      if (other != part) Empty(look, {other});
    }
  } else if (part == suit) {
    // A suit covers both halves, so neither is refilled.
    Empty(look, {jacket, pants, bbznk});
  } else if (part == jacket && look.Wears(suit)) {
    Empty(look, {suit});
    FillUnderwear(look, pants);
  } else if (part == pants) {
    Empty(look, {suit, bbznk});
    FillUnderwear(look, jacket);
  } else if (part == bbznk) {
    Empty(look, {suit, pants});
  } else if (part == bbwb) {
    Empty(look, {bbznk});
  }
}

// Skins

const Skin* FindSkin(const MakeCharaData& look, std::string_view name) {
  const Skin* skin = look.CurSkeleton->Data().FindSkin(name);
  // A missing skin is logged and skipped by AddSkin, so the rest of the look is still drawn.
  if (!skin) Log::Warning("找不到皮肤: {}", name);
  return skin;
}

void AddSkin(Skin& combined, const MakeCharaData& look, std::string_view name) {
  if (const Skin* skin = FindSkin(look, name)) combined.Add(*skin);
}

void AddDiySkin(Skin& combined, const MakeCharaData& look, std::string_view name) {
  const Ref<IDiyClothes> store = Builder::diyClothes;
  // No store and no painted skin end the same way, in the blank garment below.
  if (const auto painted = store ? store->GetSkin(name, look.CurSkeleton->Data()) : std::nullopt) {
    return combined.Add(*painted);
  }
  Log::Warning("MakeCharaDontDestroy解析diy衣服出错：{}", name);
  AddSkin(combined, look, kBlankDiySkin);
}

void AddWornPart(Skin& combined, const MakeCharaData& look, ClothesPartType part) {
  const std::string& name = look.SkinOf(part);
  if (name.empty() || Contains(kNoSkins, part)) return;
  // Hats listed in NoShowHat cover the head, so no hair layer is added beneath them.
  if (Contains(kHair, part) && Contains(Builder::NoShowHat, look.SkinOf(hat))) return;
  if (Builder::IsDiy(name)) return AddDiySkin(combined, look, name);
  const bool isVest = name == Builder::defaultJacket;
  // The default jacket is never drawn on a baby, even if her look names it.
  if (isVest && look.IsBaby()) return;
  // With an extra worn, "shangyi/shangyi40" is drawn as "shangyi/shangyi40_1". The default jacket
  // is used uncut.
  const bool isCutForExtra = (part == suit || part == jacket) && look.HasExtra() && !isVest;
  AddSkin(combined, look, isCutForExtra ? name + "_1" : name);
}

const HairColorItem& HairColorOf(const std::string& key) {
  // Returned by reference for an unknown key, so it has to outlive the call.
  static const HairColorItem kUndyed;
  const HairColorItem* swatch = HairColorConfig::Instance().Find(key);
  if (!swatch) Log::Warning("there is no hair colour \"{}\"", key);
  return swatch ? *swatch : kUndyed;
}

void DyeHair(Skin& target, MakeCharaData& look) {
  const MakeCharaColorData& colors = look.curMakeCharaColorData;
  const std::string_view underTowel = look.SkinOf(hat) == HairCache::kTowelHat ? HairCache::kTowelHair : "";
  for (const std::string_view name :
       {std::string_view(look.SkinOf(hair_front)), underTowel, std::string_view(look.SkinOf(hair_back))}) {
    const Skin* hair = look.CurSkeleton->Data().FindSkin(name);
    // Looked up without FindSkin's warning, because a part that is not worn is normal here.
    if (!hair) continue;
    // A baby's hair always takes the bangs colour. For others the name decides: "qianfa/qianfa9"
    // takes the bangs colour and "houfa/houfa9" the back one.
    const bool isFront = look.IsBaby() || name.find("qianfa") != name.npos;
    const HairColorItem& dye = HairColorOf(isFront ? colors.CurBangsColorKeyName : colors.CurBackwardnessColorKeyName);
    // The span of a baby's hair is filed under a suffix, as in "toufa/toufa4_1".
    const HairSkinData& span = HairSkinConfig::Get(fmt::format("{}{}", name, look.IsBaby() ? "_1" : ""));
    look.hairCache.Dye(target, *hair, dye.Top(), dye.Bottom(), span);
  }
}

void DyeMustache(Skin& target, MakeCharaData& look) {
  const Skin* beard = look.CurSkeleton->Data().FindSkin(look.SkinOf(mustache));
  if (!beard) return;
  // A beard's blend runs the other way up.
  const HairColorItem& dye = HairColorOf(look.curMakeCharaColorData.CurMustacheColorKeyName);
  look.hairCache.Dye(target, *beard, dye.Bottom(), dye.Top());
}

// Pictures and tints

void HangPictures(const MakeCharaData& look) {
  Skeleton& skeleton = *look.CurSkeleton;
  // MakeRoomFor leaves at most one kind of head wear, and the first one worn is used. With none,
  // SetHat is still called with the hat's empty name.
  const auto headWear = std::ranges::find_if(kHeadWear, [&](ClothesPartType part) { return look.Wears(part); });
  General::SetHat(skeleton, look.SkinOf(headWear != std::end(kHeadWear) ? *headWear : hat), look.IsBaby());
  if (look.IsBaby()) return;
  General::SetGlasses(skeleton, look.SkinOf(glasses));
  General::SetMask(skeleton, look.SkinOf(mouthMask));
  General::SetPaws(skeleton, look.SkinOf(paws));
}

/// A baby's lips and cheeks keep their own colours until make-up is put on them: the key that it was made with, or
/// none, leaves them so.
std::string BabyMakeupKey(MakeCharaData& look, ClothesPartType part) {
  const std::string& key = *look.curMakeCharaColorData.KeyOf(part);
  // If she was made with "Color_0", that key yields an empty one, while "Color_3" is passed on as
  // it is.
  return key == *look.curMakeCharaInitData.initColorData.KeyOf(part) ? std::string() : key;
}

void Recolor(MakeCharaData& look, ClothesPartType part) {
  Skeleton& skeleton = *look.CurSkeleton;
  // KeyOf is not checked here, so callers must pass a part that has a colour key.
  const std::string& key = *look.curMakeCharaColorData.KeyOf(part);
  if (look.IsBaby() && (part == mouth || part == makeup_cheek)) {
    return General::SetBabyFaceColor(skeleton, part, BabyMakeupKey(look, part));
  }
  switch (part) {
    // Either hair part redoes all of the hair, since DyeHair goes through front and back together.
    case hair_front:
    case hair_back:
      return DyeHair(skeleton.WornSkin(), look);
    case mustache:
      return DyeMustache(skeleton.WornSkin(), look);
    case eyebrow:
      return look.IsBaby() ? General::SetBrowColorBaby(skeleton, key) : General::SetBrowColor(skeleton, key);
    case eyeshadow:
      return General::SetEyeShadowColor(skeleton, key);
    case mouth:
      return General::SetMouthColor(skeleton, key, look.IsBaby());
    case figure:
      return General::SetFigureColor(skeleton, key, look.IsBaby());
    case eyelash:
      return General::SetEyelashColor(skeleton, key);
    default:
      // Eyes and blusher come in their colours.
      return;
  }
}

void ApplyTints(MakeCharaData& look) {
  Recolor(look, eyebrow);
  Recolor(look, figure);
  if (look.IsBaby()) {
    for (const ClothesPartType part : {mouth, makeup_cheek}) Recolor(look, part);
    return;
  }
  for (const ClothesPartType part : {eyelash, eyeshadow}) {
    // Parts that are not worn are skipped, so their stored keys have no effect until they are put
    // on.
    if (look.Wears(part)) Recolor(look, part);
  }
  const std::string_view lips = look.SkinOf(mouth);
  // The list holds names without their folder: "zui/zui1" is looked up as "zui1". Without a slash,
  // npos + 1 is 0 and the whole name is used. Listed lips keep their own colours.
  if (!Contains(Builder::NoColorMouth, lips.substr(lips.rfind('/') + 1))) Recolor(look, mouth);
  look.Update4Limib();
}

}  // namespace

// Dressing

void MakeCharaDontDestroy::UpdateCharacterSkin(MakeCharaData& look) { look.characterSkin = Skin("character-base"); }

// Like UpdateCharacterSkin, but with the skeleton's default skin in the base layer. Neither
// redraws, so the change shows at the next UpdateCombinedSkin.
void MakeCharaDontDestroy::UpdateCharacterSkinMote(MakeCharaData& look) {
  UpdateCharacterSkin(look);
  look.characterSkin.Add(look.CurSkeleton->Data().DefaultSkin());
}

// Puts a whole look in order before its first drawing, since a stored one may hold parts that
// exclude each other. For a grown figure a jacket or pants win over a suit, and the missing half
// is filled in.
void MakeCharaDontDestroy::InitSkin(MakeCharaData& look) {
  if (look.IsBaby()) {
    if (look.Wears(bbznk)) Empty(look, {bbwb});
    // Her rig has no ears. The maker once offered a baby the grown-ups' ones, and a look made then still holds them.
    Empty(look, {ears});
  } else {
    if (look.Wears(jacket)) MakeRoomFor(look, jacket);
    if (look.Wears(pants)) {
      // Done by hand instead of through MakeRoomFor, which would clear bbznk as well.
      Empty(look, {suit});
      FillUnderwear(look, jacket);
    }
  }
  UpdateCombinedSkin(look);
}

void MakeCharaDontDestroy::MakeChara(MakeCharaData& look, ClothesPartType part, std::string skinName,
                                     std::string_view useName) {
  // An empty useName means an ordinary part. "bdf" stores the name in look.bdf and leaves the part
  // alone; any other value changes nothing and only redraws.
  if (useName.empty()) {
    look.SkinDict[part] = std::move(skinName);
    MakeRoomFor(look, part);
  } else if (useName == "bdf") {
    look.bdf = std::move(skinName);
  }
  UpdateCombinedSkin(look);
}

void MakeCharaDontDestroy::UpdateCombinedSkin(MakeCharaData& look) {
  // A look without a skeleton is valid data, so its changes are kept and just not drawn.
  if (!look.CurSkeleton) return;
  Skin combined("character-combined");
  combined.Add(look.characterSkin);
  // One shared layer always goes in: "fuse1" for a baby, "fuse" with paws, "fuse3" otherwise.
  AddSkin(combined, look, look.IsBaby() ? "fuse1" : (look.HasPaw() ? "fuse" : "fuse3"));
  // Parts are added in the enum's order, so reordering the enum changes the order of the layers.
  for (const ClothesPartType part : EnumValues<ClothesPartType>()) AddWornPart(combined, look, part);
  DyeHair(combined, look);
  DyeMustache(combined, look);
  look.CurSkeleton->SetSkin(combined);
  look.CurSkeleton->ResetSlots();
  // Pictures and tints are set on the skeleton itself, so they come after SetSkin and ResetSlots.
  HangPictures(look);
  ApplyTints(look);
}

void MakeCharaDontDestroy::MakeCharaSetColor(MakeCharaData& look, ClothesPartType part, std::string colorKey) {
  std::string* key = look.curMakeCharaColorData.KeyOf(part);
  // A part without a colour key is ignored.
  if (!key) return;
  *key = std::move(colorKey);
  // Recolours the skin already worn, without a rebuild. Without a skeleton the stored key waits
  // for the next full draw.
  if (look.CurSkeleton) Recolor(look, part);
}

// Make-up

void MakeCharaDontDestroy::TakeOffTheMakeup(MakeCharaData& look) {
  MakeCharaInitData& initial = look.curMakeCharaInitData;
  for (const ClothesPartType part : {eyebrow, eye, mouth}) {
    // Written straight to SkinDict, so that three parts and the cleared make-up share the one
    // rebuild at the end instead of causing one each.
    look.SkinDict[part] = initial.initSkinDict.GetOr(part);
    MakeCharaSetColor(look, part, *initial.initColorData.KeyOf(part));
  }
  ResumeEmpty(look);
  UpdateCombinedSkin(look);
}

void MakeCharaDontDestroy::ResumeEmpty(MakeCharaData& look) {
  // Clears the skins in the data only. The caller must run UpdateCombinedSkin afterwards, as
  // TakeOffTheMakeup does.
  Empty(look, {eyeshadow, makeup_cheek, facePaint, tezhi});
  MakeCharaSetColor(look, eyeshadow, "");
  MakeCharaSetColor(look, makeup_cheek, "");
}

void MakeCharaDontDestroy::ResumeInitBrow(MakeCharaData& look) {
  const std::string initial = look.curMakeCharaInitData.initSkinDict.GetOr(eyebrow);
  // A starting brow listed in NoRandomBrow gives way to a fixed one, though its starting colour is
  // still used.
  look.SkinDict[eyebrow] = Contains(NoRandomBrow, initial) ? "meimao/mei1" : initial;
  MakeCharaSetColor(look, eyebrow, look.curMakeCharaInitData.initColorData.CurBrowColorKeyName);
  UpdateCombinedSkin(look);
}

bool MakeCharaDontDestroy::IsLostDiy(std::string_view skinName) {
  // Without a store, every painted garment counts as lost.
  return IsDiy(skinName) && !(diyClothes && diyClothes->HasDiyClothes(skinName));
}

// The tables

std::span<const ClothesSkinData> MakeCharaDontDestroy::ItemsOf(ClothesPartType part) {
  const SpineClothesConfigModel* row =
      ConfigManager::GetConfigModels<SpineClothesConfigModel>().Find(&SpineClothesConfigModel::partType, part);
  // A part with no row in the table gives an empty span, so callers can loop without a check.
  return row ? std::span(row->skinData) : std::span<const ClothesSkinData>();
}

std::optional<ClothesPartType> MakeCharaDontDestroy::FindPart(std::string_view skinName) {
  // A painted garment is looked up by the text before its first underscore; with no underscore the
  // whole name is used.
  const std::string_view name = Trimmed(IsDiy(skinName) ? skinName.substr(0, skinName.find('_')) : skinName);
  if (name.empty()) return {};
  for (const SpineClothesConfigModel& row : ConfigManager::GetConfigModels<SpineClothesConfigModel>()) {
    if (std::ranges::count(row.skinData, name, &ClothesSkinData::skinName) > 0) return row.partType;
  }
  // Reached only when no skin has the name, so on a clash the skin table wins.
  for (const HangUpClothesConfigModel& row : ConfigManager::GetConfigModels<HangUpClothesConfigModel>()) {
    if (row.skinName == name) return row.partType;
  }
  return {};
}

MakeType MakeCharaDontDestroy::GetMakeType(ClothesPartType part) {
  const auto isAmong = [part](std::initializer_list<ClothesPartType> parts) { return Contains(parts, part); };
  if (Contains(kHeadWear, part)) return MakeType::Head;
  if (Contains(kHair, part)) return MakeType::Hair;
  if (isAmong({suit, jacket, pants, shoe, bbznk, bbwb})) return MakeType::Clothes;
  if (isAmong({mustache, eyebrow, eye, facewear, mouth})) return MakeType::Five;
  if (part == earrings) return MakeType::Accessory;
  // Every part not named above, such as nose or glasses, falls to None.
  return part == limb ? MakeType::Body : MakeType::None;
}

ClothesPartType MakeCharaDontDestroy::GetClothesPartType(MakeType category) {
  if (category == MakeType::DiyClothes) return diySuit;
  // Categories other than these two answer with figure.
  return category == MakeType::CharaSuit ? charaSuit : figure;
}

void MakeCharaDontDestroy::Start() {
  StorageDataInit();
  node().KeepAcrossScenes();
}

// Brings the player's saved item states in line with the current tables. The offered states are
// rebuilt on every run, while known items keep their saved state and only missing ones are added.
void MakeCharaDontDestroy::StorageDataInit() {
  constexpr int kSeededVersion = 2;
  MyDataInfo& player = SaveManager::DataInfo();
  if (player.MakeCharaStateVersion == 0) {
    // From nothing, the steps below record every item and mark what is new.
    player.MakeCharaItemState.clear();
    // Marks start at 0 because the loop below only ever raises them to 1.
    for (const ClothesPartType part : EnumValues<ClothesPartType>()) player.TypeItemBtnState[part] = 0;
    for (const MakeType category : EnumValues<MakeType>()) player.MakeTypeBtnState[category] = 0;
    player.MakeCharaStateVersion = kSeededVersion;
  }
  player.StartMakeCharaItemState.clear();
  for (const ClothesPartType part : EnumValues<ClothesPartType>()) {
    const std::span<const ClothesSkinData> items = ItemsOf(part);
    auto& offered = player.StartMakeCharaItemState[part];
    auto& known = player.MakeCharaItemState[part];
    // Taken before the loop adds anything, so it holds for the whole part. With 10 known and 12 in
    // the table, the missing two are added and any item in state New marks the part; with 12 known
    // nothing is added or marked.
    const bool hasGrown = known.size() < items.size();
    for (const ClothesSkinData& item : items) {
      offered[item.imgName] = item.getState;
      if (hasGrown && !known.contains(item.imgName)) known[item.imgName] = item.getState;
      if (hasGrown && item.getState == ItemState::New) player.TypeItemBtnState[part] = 1;
    }
    // Reads the saved mark too, so a part still marked from an earlier run marks its category
    // again.
    if (player.TypeItemBtnState.GetOr(part) == 1) player.MakeTypeBtnState[GetMakeType(part)] = 1;
  }
}

}  // namespace tt

/*
 * Builds random looks by drawing item names and colour keys from the maker's tables. The functions
 * that return a name or a FacePart leave the look alone; those that take a MakeCharaData write to
 * it. Some write straight into SkinDict and the colour keys, others go through Builder::MakeChara.
 * RandomFace and MakeupRandom store all their parts first and end with one Builder call for the
 * whole look.
 */
#include "game/maker/random_look.h"

#include "engine/core/random.h"
#include "game/core/config/look_configs.h"
#include "game/maker/make_chara_data_read.h"
#include "game/maker/make_chara_dont_destroy.h"

namespace tt::RandomLook {
namespace {

using enum ClothesPartType;
using Builder = MakeCharaDontDestroy;

/// The parts whose items are either for babies or for everybody else.
constexpr ClothesPartType kCutToFigure[] = {suit, jacket, pants, hair_front, shoe, mouth};

constexpr float kBackHairChance = 0.6f;
constexpr float kBabyHatChance = 2.f / 9;
constexpr float kBabyGarmentChance = 0.5f;

const MakeCharaDataRead& Palettes() { return MakeCharaDataRead::Instance(); }

std::string ColorKey(int index) { return fmt::format("Color_{}", index); }

// Picks evenly among the keys, passing over the last `leftOutAtEnd` in the table's own order. The
// upper bound of Range is exclusive, so 8 entries with 1 left out give positions 0 to 6.
std::string RandomKey(const ColorTable& table, int leftOutAtEnd = 0) {
  if (table.empty()) return {};
  return std::next(table.begin(), Random::Range(0, static_cast<int>(table.size()) - leftOutAtEnd))->first;
}

// Only stores the result, so the caller must bring the figure up to date afterwards. KeyOf gives
// null for a part without a colour of its own, and the drawn key is then dropped.
void Note(MakeCharaData& look, ClothesPartType part, FacePart drawn) {
  look.SkinDict[part] = std::move(drawn.skinName);
  if (std::string* key = look.curMakeCharaColorData.KeyOf(part)) *key = std::move(drawn.colorKey);
}

FacePart Draw(ClothesPartType part, bool isBaby) {
  switch (part) {
    case eyebrow:
      return RandomBrow(isBaby);
    case eye:
      return RandomEye(isBaby);
    case mouth:
      return RandomMouth(isBaby);
    case eyeshadow:
      return RandomEyeShadow();
    case makeup_cheek:
      return RandomBlush();
    default:
      return {GetSkinName(part, isBaby), {}};
  }
}

}  // namespace

std::string GetSkinName(ClothesPartType part, bool isBaby) {
  // Brows are matched in one direction only: a baby gets baby brows, while anybody else may draw
  // from the whole list.
  const bool mustFit = Contains(kCutToFigure, part) || (part == eyebrow && isBaby);
  std::vector<const ClothesSkinData*> candidates;
  for (const ClothesSkinData& item : Builder::ItemsOf(part)) {
    if (!item.noShowUI && (!mustFit || item.isBaby == isBaby)) candidates.push_back(&item);
  }
  // The second mouth left after filtering is never drawn for a grown figure; a lone candidate is
  // kept.
  if (part == mouth && !isBaby && candidates.size() > 1) candidates.erase(candidates.begin() + 1);
  if (candidates.empty()) return {};
  const ClothesSkinData& item = *Random::Pick(candidates);
  return isBaby && part != eye ? item.babySkinName : item.skinName;
}

// Draws from the whole list, without the noShowUI and baby filters of GetSkinName.
std::string GetImgAbbName(ClothesPartType part) {
  const std::span<const ClothesSkinData> items = Builder::ItemsOf(part);
  return items.empty() ? "" : Random::Pick(items).imgName;
}

FacePart RandomBrow(bool isBaby) {
  const std::string skin = GetSkinName(eyebrow, isBaby);
  // A brow barred from random looks is replaced by one fixed brow instead of being drawn again.
  return {!isBaby && Contains(Builder::NoRandomBrow, skin) ? "meimao/mei3" : skin, RandomKey(Palettes().BrowColorData)};
}

FacePart RandomEye(bool isBaby) {
  EyeInfo eyes = EyeInfo::OfSkin(GetSkinName(eye, false));
  // Eye colours count from 1 but their keys from 0, so colour 3 is stored as "Color_2".
  eyes.ChangeColor(Random::Range(1, EyeInfo::kColors + 1));
  return {eyes.SkinName(isBaby), ColorKey(eyes.color - 1)};
}

FacePart RandomMouth(bool isBaby) {
  return {GetSkinName(mouth, isBaby), RandomKey(Palettes().MouthColorData, isBaby ? 1 : 0)};
}

FacePart RandomEyeShadow() {
  return {std::string(Random::Pick(Builder::EyeShadowSkin)), RandomKey(Palettes().EyeShadowColorData)};
}

FacePart RandomBlush() { return {std::string(Random::Pick(Builder::BlushSkin)), RandomKey(Palettes().BlushColorData)}; }

void RandomFigure(MakeCharaData& look) {
  // The sea-green and lilac tones are only ever chosen on purpose.
  const std::string tone = RandomKey(Palettes().FigureColorData);
  // Color_9 also takes the share of the two tones that are left out.
  look.curMakeCharaColorData.CurFigureColorKeyName = tone == "Color_10" || tone == "Color_11" ? "Color_9" : tone;
}

void RandomHair(MakeCharaData& look) {
  MakeCharaColorData& colors = look.curMakeCharaColorData;
  colors.CurBangsColorKeyName =
      ColorKey(Random::Range(0, static_cast<int>(HairColorConfig::Instance().configs.size())));
  if (!look.IsBaby()) {
    // When the chance fails, the look keeps the back hair it already had.
    if (Random::Chance(kBackHairChance)) look.SkinDict[hair_back] = GetSkinName(hair_back, false);
    colors.CurBackwardnessColorKeyName = colors.CurBangsColorKeyName;
  }
  Builder::MakeChara(look, hair_front, GetSkinName(hair_front, look.IsBaby()));
}

void RandomTouShi(MakeCharaData& look) {
  // The kind is drawn before the item, so each has one chance in three however many items it
  // holds.
  const ClothesPartType part = Random::Pick(std::array{hat, hdj, wg});
  Builder::MakeChara(look, part, GetImgAbbName(part));
}

void RandomFace(MakeCharaData& look) {
  for (const ClothesPartType part : {eyebrow, eye, mouth}) Note(look, part, Draw(part, look.IsBaby()));
  Builder::UpdateCombinedSkin(look);
}

void CloseSkin(MakeCharaData& look) {
  look.bdf.clear();
  for (const ClothesPartType part :
       {hat,      suit, jacket,  pants, extra, socks, shoe, earrings, hair_middle, hair_back, mustache,
        facewear, limb, glasses, bbznk, bbwb,  hdj,   wg,   eyelash,  bag,         necklace}) {
    look.SkinDict[part].clear();
  }
}

void MakeupRandom(MakeCharaData& look) {
  constexpr int kMostKept = 3;
  Builder::ResumeEmpty(look);
  std::array parts{eyebrow, eye, mouth, eyeshadow, makeup_cheek, facePaint, tezhi};
  Random::Shuffle(parts);
  // The shuffled parts at the front keep what they have: with 2 kept, the other 5 of the 7 are
  // redrawn.
  for (const ClothesPartType part : std::span(parts).subspan(Random::Range(1, kMostKept + 1))) {
    Note(look, part, Draw(part, false));
  }
  Builder::InitSkin(look);
}

void RandomBaby(MakeCharaData& look) {
  // Must come first, or it would wipe the hat and garment chosen below. The look must already have
  // a baby's figure, since the hair and face ask IsBaby().
  CloseSkin(look);
  RandomFigure(look);
  RandomHair(look);
  if (Random::Chance(kBabyHatChance)) RandomTouShi(look);
  RandomFace(look);
  if (Random::Chance(kBabyGarmentChance)) Builder::MakeChara(look, bbznk, GetSkinName(bbznk, true));
}

}  // namespace tt::RandomLook

/*
 * Holds what a character wears and builds the starting look of each figure. Skins and colour keys
 * live in the look together with an initial set, which is what make-up comes off to. SetFigureData
 * fills both, and SetData rebases the initial face and hair on the look that it copies. Most
 * changes here only alter the data, while ChangeEyeColor also redraws through
 * MakeCharaDontDestroy.
 */
#include "game/maker/make_chara_data.h"

#include "engine/core/text.h"
#include "engine/skeleton/skeleton.h"
#include "game/maker/make_chara_dont_destroy.h"

namespace tt {
namespace {

using enum ClothesPartType;

// Ties a prosthesis skin to the two slots that are hidden while it is worn.
struct Limb {
  std::string_view prosthesis;
  std::string_view slots[2];
};

constexpr Limb kLimbs[] = {{"jiazhi/jz1", {"zuoxiaotui_1", "zuoxiaotui_2"}},
                           {"jiazhi/jz3", {"youxiaotui_1", "youxiaotui_2"}},
                           {"jiazhi/jz4", {"zuoshou_1", "zuoshou_2"}},
                           {"jiazhi/jz2", {"youshou_1", "youshou_2"}}};

void ShowLimbs(Skeleton& skeleton, std::string_view prosthesis) {
  for (const Limb& each : kLimbs) {
    for (const std::string_view name : each.slots) {
      // Every known slot is written each time, so a limb hidden earlier comes back. With
      // "jiazhi/jz4" both zuoshou slots get alpha 0 and the other six get 1; an empty name matches
      // no row and shows all.
      if (const Ref<Slot> slot = skeleton.FindSlot(name)) slot->color.a = each.prosthesis == prosthesis ? 0 : 1;
    }
  }
}

void StartWith(CharaLook& look, std::initializer_list<std::pair<ClothesPartType, const char*>> skins,
               const char* hairColor, const char* browColor) {
  // Each skin is written as both worn and initial. The colours below go to the current keys only.
  for (const auto& [part, skin] : skins) look.SkinDict[part] = look.curMakeCharaInitData.initSkinDict[part] = skin;
  MakeCharaColorData& colors = look.curMakeCharaColorData;
  colors.CurBangsColorKeyName = colors.CurBackwardnessColorKeyName = hairColor;
  colors.CurBrowColorKeyName = browColor;
}

}  // namespace

// Ids run through five colours per shape. Id 12 is shape (12 + 4) / 5 = 3 and colour 2; id 10 is
// shape 2, and its remainder of 0 is read as colour 5.
EyeInfo::EyeInfo(int id) : shape((id + kColors - 1) / kColors), color(id % kColors ? id % kColors : kColors), id(id) {}

EyeInfo EyeInfo::OfSkin(std::string_view skinName) {
  // Takes the trailing digits. If the name is all digits, npos + 1 wraps to 0 and the whole name
  // is the number.
  const std::string_view number = skinName.substr(skinName.find_last_not_of("0123456789") + 1);
  return EyeInfo(ParseNumber<int>(number).value_or(1));
}

// A baby's eyes have their own folder but the same numbering: id 19 is "yan/yanzhu19" for her and
// "yanzhu/yanzhu19" for others.
std::string EyeInfo::SkinName(bool isBaby) const { return fmt::format("{}/yanzhu{}", isBaby ? "yan" : "yanzhu", id); }

MakeCharaData::MakeCharaData(Ref<Skeleton> skeleton, std::string_view figureCode) : CurSkeleton(skeleton) {
  // Gives each part except diySuit an empty entry before the figure fills in its own.
  for (const ClothesPartType part : EnumValues<ClothesPartType>()) {
    if (part != diySuit) SkinDict[part].clear();
  }
  SkinDict[figure] = figureCode;
  SetFigureData(figureCode);
  isDefault = true;
}

void MakeCharaData::SetFigureData(std::string_view figureCode) {
  if (figureCode == Figure::kBaby) {
    return StartWith(*this,
                     {{mouth, "zui/zui8"},
                      {eye, "yan/yanzhu19"},
                      {hair_front, "toufa/toufa4"},
                      {eyebrow, "mei/mei1"},
                      {jacket, "SY/SY4"},
                      {pants, "XY/XY4"}},
                     "Color_12", "Color_0");
  }
  // An unknown code leaves the look as it stands.
  if (figureCode != Figure::kAdult && figureCode != Figure::kChild && figureCode != Figure::kElder) return;
  StartWith(*this,
            {{jacket, "shangyi/shangyi40"},
             {pants, "xiayi1/XY23"},
             {shoe, "xie/xie38"},
             {socks, "wazi/wazi29"},
             {mouth, "zui/zui1"},
             {eye, "yanzhu/yanzhu1"},
             {eyebrow, "mei/mei1"},
             {nose, "bizi/bizi1"}},
            "Color_12", "Color_1");
  curMakeCharaColorData.CurEyeLashColorKeyName = "Color_1";
  const FigureHair hair = FigureHair::Of(figureCode);
  // Runs second so that its hair colour replaces the common one: an elder goes from "Color_12" to
  // "Color_21".
  StartWith(*this, {{hair_front, hair.front}, {hair_back, hair.back}}, hair.color, "Color_1");
  if (figureCode == Figure::kElder) SkinDict[facewear] = curMakeCharaInitData.initSkinDict[facewear] = kElderFacewear;
}

FigureHair FigureHair::Of(std::string_view figureCode) {
  if (figureCode == Figure::kElder) return {"qianfa/qianfa13", "houfa/houfa4", "Color_21"};
  return {"qianfa/qianfa9", "houfa/houfa9", "Color_12"};
}

void MakeCharaData::SetData(const CharaLook& other) {
  bdf = other.bdf;
  charaName = other.charaName;
  // A look with no skins at all does not undress this one. The skeleton, the base skin, the hair
  // cache and makeVer are not copied either.
  if (!other.SkinDict.empty()) SkinDict = other.SkinDict;
  curMakeCharaColorData = other.curMakeCharaColorData;
  SetInitData(other);
  isDefault = other.isDefault;
}

void MakeCharaData::Restore(const CharaLook& saved) {
  SetData(saved);
  // The mouth tells whether an initial face was saved, since every starting look names one. It
  // must follow SetData, which overwrites the initial set.
  if (!saved.curMakeCharaInitData.initSkinDict.GetOr(mouth).empty()) curMakeCharaInitData = saved.curMakeCharaInitData;
}

void MakeCharaData::SetInitData(const CharaLook& other) {
  // Only face and hair are rebased, from what the other wears now. Initial entries for other parts
  // stay as they were.
  for (const ClothesPartType part : {eyebrow, eye, mouth, hair_front, hair_middle, hair_back}) {
    curMakeCharaInitData.initSkinDict[part] = other.SkinDict.GetOr(part);
  }
  MakeCharaColorData& colors = curMakeCharaInitData.initColorData;
  colors.CurBrowColorKeyName = other.curMakeCharaColorData.CurBrowColorKeyName;
  colors.CurEyeColorKeyName = other.curMakeCharaColorData.CurEyeColorKeyName;
  colors.CurMouthColorKeyName = other.curMakeCharaColorData.CurMouthColorKeyName;
}

MakeCharaData MakeCharaData::Clone() const {
  MakeCharaData copy;
  // The copy's initial face is what is worn now, not this look's own initial one.
  copy.SetData(*this);
  return copy;
}

const std::string& MakeCharaData::SkinOf(ClothesPartType part) const {
  // Lives for the whole program, so the returned reference stays valid when the part has no entry.
  static const std::string kNothing;
  const std::string* skin = SkinDict.Find(part);
  return skin ? *skin : kNothing;
}

void MakeCharaData::ResumeLegs() const { ShowLimbs(*CurSkeleton, {}); }

// Needs a skeleton, as ResumeLegs does; neither checks for one.
void MakeCharaData::Update4Limib() const { ShowLimbs(*CurSkeleton, SkinOf(limb)); }

// A new shape starts at its first colour, so shape 3 gives id 11.
void MakeCharaData::ChangeEyeShape(int shape) { SkinDict[eye] = EyeInfo(shape, 1).SkinName(IsBaby()); }

void MakeCharaData::ChangeEyeColor(int color) {
  // Keeps the shape: wearing id 11, colour 4 gives id 14.
  MakeCharaDontDestroy::MakeChara(*this, eye, EyeInfo(GetEyeInfo().shape, color).SkinName(IsBaby()));
}

}  // namespace tt

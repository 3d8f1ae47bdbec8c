#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/reflect.h"
#include "game/core/enums/character_enums.h"

namespace tt {

/// The colour chosen for each part of a look.
struct MakeCharaColorData {
  FIELDS(CurFigureColorKeyName, CurBangsColorKeyName, CurBackwardnessColorKeyName, CurBraidColorKeyName,
         CurMustacheColorKeyName, CurEyeColorKeyName, CurBrowColorKeyName, CurMouthColorKeyName,
         CurEyeShadowColorKeyName, CurBlushColorKeyName, CurEyeLashColorKeyName)

  /// Null for a part that has no colour of its own.
  std::string* KeyOf(ClothesPartType part);

  std::string CurFigureColorKeyName = "Color_0";
  // The front, back and middle hair.
  std::string CurBangsColorKeyName = "Color_20";
  std::string CurBackwardnessColorKeyName = "Color_20";
  std::string CurBraidColorKeyName = "Color_20";
  std::string CurMustacheColorKeyName = "Color_0";
  std::string CurEyeColorKeyName = "Color_5";
  std::string CurBrowColorKeyName = "Color_1";
  std::string CurMouthColorKeyName = "Color_9";
  std::string CurEyeShadowColorKeyName = "Color_9";
  std::string CurBlushColorKeyName = "Color_5";
  std::string CurEyeLashColorKeyName = "Color_1";
};

/// The face and hair that a look goes back to when make-up is taken off.
struct MakeCharaInitData {
  FIELDS(initSkinDict, initColorData)

  OrderedMap<ClothesPartType, std::string> initSkinDict{
      {ClothesPartType::eyebrow, ""},    {ClothesPartType::eye, ""},         {ClothesPartType::mouth, ""},
      {ClothesPartType::hair_front, ""}, {ClothesPartType::hair_middle, ""}, {ClothesPartType::hair_back, ""},
      {ClothesPartType::figure, "1"}};
  MakeCharaColorData initColorData;
};

/// What a character looks like, apart from any skeleton: the form that saves and tables hold.
struct CharaLook {
  FIELDS(bdf, SkinDict, curMakeCharaColorData, charaName, curMakeCharaInitData)

  std::string bdf;
  /// The skin worn on each part; the figure's entry holds the figure's code.
  OrderedMap<ClothesPartType, std::string> SkinDict;
  MakeCharaColorData curMakeCharaColorData;
  std::string charaName;
  MakeCharaInitData curMakeCharaInitData;

  // Not saved.
  bool isDefault = false;
  /// Edited in the maker since the places last brought it in.
  bool isModifi = false;
  int makeVer = 0;
};

}  // namespace tt

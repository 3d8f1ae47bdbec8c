#pragma once

#include <string>

#include "game/core/enums/character_enums.h"

namespace tt {

class MakeCharaData;

/// Pieces of a look, chosen by chance from the maker's tables. A part with nothing to offer gives an empty name.
namespace RandomLook {

struct FacePart {
  std::string skinName, colorKey;
};

std::string GetSkinName(ClothesPartType part, bool isBaby);
/// For the parts that are pictures.
std::string GetImgAbbName(ClothesPartType part);

FacePart RandomBrow(bool isBaby);
FacePart RandomEye(bool isBaby);
FacePart RandomMouth(bool isBaby);
FacePart RandomEyeShadow();
FacePart RandomBlush();

/// The skin tone, without a redraw.
void RandomFigure(MakeCharaData& look);
void RandomHair(MakeCharaData& look);
/// A hat, a bow or a tiara.
void RandomTouShi(MakeCharaData& look);
/// Brows, eyes and mouth.
void RandomFace(MakeCharaData& look);
/// Takes off all that it wears, without a redraw.
void CloseSkin(MakeCharaData& look);

/// Takes off the make-up and changes most of the face.
void MakeupRandom(MakeCharaData& look);
void RandomBaby(MakeCharaData& look);

}  // namespace RandomLook
}  // namespace tt

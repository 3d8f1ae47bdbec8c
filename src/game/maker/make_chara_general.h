#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/enums/character_enums.h"

namespace tt {

class MakeCharaData;
class Skeleton;

/// The character that stands in the maker, as a change of figure needs it.
class IFigureWearer {
 public:
  virtual ~IFigureWearer() = default;
  virtual MakeCharaData& Look() = 0;
  /// SetRenData is to start a new look, because the other kind of skeleton is wanted.
  virtual void DropLook() = 0;
  virtual void ChangeSpine(bool isBaby, Vec2 scale) = 0;
  virtual void SetRenData(bool isBaby, std::string_view figure, std::string_view lastFigure) = 0;
  virtual void LogEvent(std::string_view eventName) = 0;

  bool IsChangeFigure = false;
};

/// Changes to one part of a character's skeleton: the pictures that hang on its slots, and its tints. What is missing
/// from a table, the atlas or the skeleton is logged and left out.
namespace MakeCharaGeneral {

/// A child's size.
inline constexpr float Scale_3 = 0.75f;

// By the picture's name. An empty one takes the part off.
void SetHat(Skeleton& skeleton, std::string_view abbName, bool isBaby);
void SetGlasses(Skeleton& skeleton, std::string_view abbName);
void SetMask(Skeleton& skeleton, std::string_view abbName);
void SetPaws(Skeleton& skeleton, std::string_view abbName);
void SetFacePainting(Skeleton& skeleton, std::string_view abbName);
void SetEyeShadow(Skeleton& skeleton, std::string_view abbName);
/// For an item of several pictures.
void ChangeAtt(Skeleton& skeleton, ClothesPartType cate, std::string_view name);

// By a key of the part's colour table.
void SetFigureColor(Skeleton& skeleton, const std::string& colorKeyName, bool isBaby);
void SetBodyColorFunc(Skeleton& skeleton, Color color, bool isBaby);
/// An empty key hides it.
void SetEyeShadowColor(Skeleton& skeleton, const std::string& colorKeyName);
void SetBrowColor(Skeleton& skeleton, const std::string& colorKeyName);
void SetBrowColorBaby(Skeleton& skeleton, const std::string& colorKeyName);
void SetEyelashColor(Skeleton& skeleton, const std::string& colorKeyName);
void SetMouthColor(Skeleton& skeleton, const std::string& colorKeyName, bool isBaby);
void CloseMouthColor(Skeleton& skeleton);
/// A baby's lips (`mouth`) or cheeks (`makeup_cheek`) in a colour of the lips' or blushers' palette; an empty key
/// gives them back their own colours.
void SetBabyFaceColor(Skeleton& skeleton, ClothesPartType part, const std::string& colorKeyName);

void SetFigure(std::string_view curFigure, IFigureWearer& makeCharacter);

}  // namespace MakeCharaGeneral

/// Colours as the tables write them.
namespace MyUtil {

/// 3, 4, 6 or 8 hexadecimal digits, with or without "#". Anything else is clear black.
Color TryParseHtmlString(std::string_view htmlColor);
/// "RRGGBBAA"
std::string TryParseColor(Color color);
/// Blank, or a word that the tables use for nothing.
bool IsNull(std::string_view str);

}  // namespace MyUtil
}  // namespace tt

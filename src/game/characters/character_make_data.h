#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/reflect.h"
#include "game/core/enums/character_enums.h"
#include "game/core/enums/shared_enums.h"

namespace tt {

namespace CharacterDefaultData {
/// Of lips that wear no make-up.
inline const Color lipColor{0.925f, 0.341f, 0.372f, 1};
inline const Color skinColor{0.996f, 0.737f, 0.592f, 1};
}  // namespace CharacterDefaultData

/// An optional colour, as the files have it.
struct NullableColor {
  FIELDS(HasValue, Value)
  void CopyFrom(std::optional<Color> color) { *this = color ? NullableColor{true, *color} : NullableColor(); }
  Color Or(Color fallback) const { return HasValue ? Value : fallback; }

  bool HasValue = false;
  Color Value{0, 0, 0, 1};
};

/// One strand of freely cut hair.
struct HairStrandData {
  FIELDS(HairType, baseColor, gradientColor, shadowColorTop, shadowColorBottom, length, rotation)
  tt::HairType HairType{};
  Color baseColor;
  /// At the root, for hair of two tones.
  NullableColor gradientColor;
  /// A dip dye; the lower colour switches it on.
  NullableColor shadowColorTop, shadowColorBottom;
  float length = 0;
  /// Degrees; 0 hangs straight down.
  float rotation = 0;
};

struct NailStickerData {
  FIELDS(id, pos)
  int id = 0;
  Vec3 pos{0};
};

struct NailItemData {
  FIELDS(stickers)
  std::vector<NailStickerData> stickers;
};

struct NailsSaved {
  FIELDS(nails)
  std::vector<NailItemData> nails;
};

/// The look of one of the player's own characters. A CharacterMakeDataBinder puts it on a skeleton.
struct CharacterMakeData {
  FIELDS(eyeShapeId, eyeColorId, skinDict, attDict, objInHand, makeupDict, skinColor, beardColor, hairColor,
         hairGradientColor, isFreecut, nails, frontHairStrands, backHairStrands)

  /// An empty name counts as no entry.
  using Parts = OrderedMap<CharacterPartType, std::string>;

  /// The look that character starts with: the kitten, the puppy, the bear and, for any other id, the rabbit.
  static const CharacterMakeData& Role(int id);
  /// Empty for those who start without one.
  static std::string GetDefaultTail(int id) { return Role(id).skinDict.GetOr(CharacterPartType::Tail); }

  /// Without the nails.
  CharacterMakeData Clone() const;
  /// In a robe and slippers, with nothing on the head.
  CharacterMakeData Clone4Beauty() const;
  /// The same, shaven.
  CharacterMakeData Clone4Hair() const;
  /// In pyjamas.
  CharacterMakeData Clone4Hospital() const;
  /// Takes over the face and the body.
  void CopyBeauty(const CharacterMakeData& from);
  /// Takes over everything but the hair's colours and strands, and the nails.
  void CopoyDress(const CharacterMakeData& from);

  bool Wears(CharacterPartType part) const;
  /// Whether the salon's towel is wrapped round the front hair.
  bool IsBeauty() const;

  int eyeShapeId = 0, eyeColorId = 0;
  /// Skins of the skeleton, combined in this order.
  Parts skinDict;
  /// Rows of the attachment table.
  Parts attDict;
  Parts objInHand;
  /// Skins whose pictures the player may have painted.
  Parts makeupDict;
  Color skinColor = CharacterDefaultData::skinColor;
  Color beardColor = Color::Clear();
  /// The lower colour of the hair, and the upper.
  Color hairColor = Color::Clear(), hairGradientColor = Color::Clear();
  /// Strands stand in for the hair skins.
  bool isFreecut = false;
  std::optional<NailsSaved> nails;
  std::vector<HairStrandData> frontHairStrands, backHairStrands;
};

}  // namespace tt
